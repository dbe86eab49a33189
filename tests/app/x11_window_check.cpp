// Starts the tool in a real X server, waits for its window by title, asks it
// to close the way a window manager does (WM_DELETE_WINDOW) and expects the
// program to end cleanly.
//
//   x11_window_check <program> <window title>
//
// Exit 0 on success, 1 on failure; 77 (skipped) when there is no X server.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// XCB replies are allocated with malloc and must be released with free. This alias frees each
// reply when it goes out of scope, early returns included.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// With only_if_exists set to 0, the server creates the atom if it does not exist yet. Without a
// reply, XCB_ATOM_NONE is returned.
xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads at most 256 32-bit units (1024 bytes) of the property. A missing reply, an absent property
// or a property of another type gives an empty string.
std::string title(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 256), nullptr),
        &std::free);
    if (!reply)
        return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(text, std::size_t(xcb_get_property_value_length(reply.get())));
}

// Walks the whole window tree from the root, depth first, with an explicit stack. It returns the
// first window whose _NET_WM_NAME (UTF-8) or older WM_NAME equals the wanted title. Each visited
// window costs up to three round trips to the server.
std::optional<xcb_window_t> findWindow(xcb_connection_t* x, xcb_window_t root,
                                       const std::string& wanted, xcb_atom_t netName,
                                       xcb_atom_t utf8) {
    std::vector<xcb_window_t> pending{root};
    while (!pending.empty()) {
        const xcb_window_t window = pending.back();
        pending.pop_back();
        if (title(x, window, netName, utf8) == wanted ||
            title(x, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == wanted)
            return window;
        Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr), &std::free);
        // A window that vanished between being listed and being queried gives no tree reply and is
        // skipped.
        if (!tree)
            continue;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        pending.insert(pending.end(), children,
                       children + xcb_query_tree_children_length(tree.get()));
    }
    return std::nullopt;
}

// Waits for the child for up to the given time; its exit status or nothing.
std::optional<int> waitForExit(pid_t child, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

// Closes the connection and reports the reason. It then kills and reaps the child so no process
// outlives the check, and returns the failure status 1.
int fail(xcb_connection_t* x, pid_t child, const char* why) {
    xcb_disconnect(x);
    std::fprintf(stderr, "x11_window_check: %s\n", why);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: x11_window_check <program> <window title>\n");
        return 2;
    }
    int screenNumber = 0;
    // xcb_connect with a null name uses DISPLAY and fills in the screen number from it. It returns
    // a connection object even on failure, so failure shows only through xcb_connection_has_error.
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) {
        std::printf("skipped: no X server to open the window on (run under xvfb-run)\n");
        return 77;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    // Steps the roots iterator to the screen that DISPLAY named; the search for the window starts
    // at that screen's root.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    const pid_t child = fork();
    if (child == 0) {
        // The window must go to this X server, whatever platform the caller's
        // environment names for the headless tests.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        // Uses _exit rather than exit, so the forked copy runs no atexit handlers and flushes none
        // of the parent's stdio buffers. 127 is the status shells use for a program that could not
        // be run.
        _exit(127);
    }

    const xcb_atom_t netName = atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(x, "UTF8_STRING");
    const xcb_atom_t protocols = atom(x, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(x, "WM_DELETE_WINDOW");

    std::optional<xcb_window_t> window;
    const auto deadline = Clock::now() + 20s;
    // Each pass first gives the child 100 ms to end. A program that dies early is then reported at
    // once instead of after 20 seconds.
    while (!window && Clock::now() < deadline) {
        if (waitForExit(child, 100ms))
            return fail(x, child, "the program ended before its window appeared");
        window = findWindow(x, root, argv[2], netName, utf8);
    }
    if (!window)
        return fail(x, child, "the window did not appear within 20 seconds");
    std::printf("found the window \"%s\"\n", argv[2]);
    std::this_thread::sleep_for(500ms); // let it finish painting

    // An ICCCM WM_PROTOCOLS client message, with WM_DELETE_WINDOW in the first data word and a
    // timestamp in the second.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = *window;
    event.type = protocols;
    event.data.data32[0] = deleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With no propagation and an empty event mask, the X server delivers the event to the client
    // that created the window. xcb_flush is needed because requests stay in XCB's buffer until
    // then.
    xcb_send_event(x, 0, *window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(x);

    const auto status = waitForExit(child, 10s);
    if (!status)
        return fail(x, child, "the program did not end within 10 seconds of the close request");
    xcb_disconnect(x);
    if (*status != 0) {
        std::fprintf(stderr, "x11_window_check: the program ended with status %d\n", *status);
        return 1;
    }
    std::printf("the window closed and the program ended cleanly\n");
    return 0;
}
