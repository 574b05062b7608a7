// Starts a program and prints how long it took until its first window showed
// on the X display (the server's MapNotify for a top-level window), and the
// processor time it had taken by then, all its threads together: two numbers
// of milliseconds. The program is killed as soon as its window shows, so that
// its processor time stops there. A program that ends without a window fails
// the measurement. Usage: window_shown PROGRAM [ARGUMENT...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// True once a top-level window has been mapped; waits at most 100 ms.
bool windowMapped(xcb_connection_t* connection)
{
    pollfd ready{xcb_get_file_descriptor(connection), POLLIN, 0};
    ::poll(&ready, 1, 100);
    while (const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{xcb_poll_for_event(connection),
                                                                                  &std::free}) {
        if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY
            && !reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->override_redirect)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_shown PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window_shown: cannot open the X display\n");
        return 2;
    }
    // Every window made on the screen is reported, whoever makes it.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error{
            xcb_request_check(connection,
                              xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &events)),
            &std::free}) {
        std::fprintf(stderr, "window_shown: cannot watch the screen\n");
        return 2;
    }

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "window_shown: cannot start %s\n", argv[1]);
        return 2;
    }
    int status = 0;
    bool shown = false;
    while (!(shown = windowMapped(connection)) && ::waitpid(pid, &status, WNOHANG) == 0) { }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
    xcb_disconnect(connection);
    if (!shown) {
        std::fprintf(stderr, "window_shown: %s ended without a window\n", argv[1]);
        return 1;
    }
    ::kill(pid, SIGKILL);
    rusage used{};
    ::wait4(pid, &status, 0, &used);
    const auto milliseconds = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    std::printf("%.1f %.1f\n", elapsed.count(), milliseconds(used.ru_utime) + milliseconds(used.ru_stime));
    return 0;
}
