// The filter's fields, by their ids, in the order the core reads them; the
// same names as the tool's options (--begins-with ...) and the link's keys.
export const filterTextFields = ["begins-with", "ends-with", "contains", "avoid", "only"];
export const filterNumberFields = ["min-letters", "max-letters"];
export const filterFields = [...filterTextFields, ...filterNumberFields];
