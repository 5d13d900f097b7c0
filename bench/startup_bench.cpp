// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// Start-up of the program against the bare window, measured from outside:
// the time from exec until the program's top-level window is mapped on the X
// server, and the peak resident memory (VmHWM) at that moment. The two are
// started alternately so that drift on the machine (page cache, clock speed,
// other load) falls on both alike, and each pair gives one ratio.
//
// Usage: startup_bench PAIRS PROGRAM BARE_WINDOW, on an X display with no
// window manager (under xvfb-run), so that top-level windows are children of
// the root window.

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto Patience = std::chrono::seconds(20);

struct Start {
    double milliseconds;
    double peakMebibytes;
};

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

class Display {
public:
    Display()
        : connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection))
            throw std::runtime_error("cannot connect to the X display");
        // A program started from here must not inherit this connection.
        fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);

        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        ReplyPointer<xcb_generic_error_t> error(
            xcb_request_check(connection,
                              xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)),
            &std::free);
        if (error)
            throw std::runtime_error("cannot watch the root window");
        pidAtom = Atom("_NET_WM_PID");
    }
    ~Display() { xcb_disconnect(connection); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // Waits for the next event, or gives up at the deadline.
    ReplyPointer<xcb_generic_event_t> NextEvent(Clock::time_point deadline)
    {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
                return {event, &std::free};
            if (xcb_connection_has_error(connection))
                throw std::runtime_error("lost the X display");
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return {nullptr, &std::free};
            pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&descriptor, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
        }
    }

    // Qt sets _NET_WM_PID on its top-level windows before mapping them.
    std::optional<pid_t> WindowPid(xcb_window_t window)
    {
        ReplyPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
            &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return std::nullopt;
        return static_cast<pid_t>(*static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())));
    }

private:
    xcb_atom_t Atom(const std::string &name)
    {
        ReplyPointer<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection,
                                  xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
                                  nullptr),
            &std::free);
        if (!reply)
            throw std::runtime_error("cannot intern " + name);
        return reply->atom;
    }

    xcb_connection_t *connection;
    xcb_atom_t pidAtom;
};

double PeakMebibytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024.0; // the kernel gives kB
    throw std::runtime_error("no VmHWM for process " + std::to_string(pid));
}

bool Ended(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

Start Measure(Display &display, const std::string &program)
{
    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot fork");
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }

    const Clock::time_point deadline = started + Patience;
    std::optional<Start> start;
    xcb_window_t window = XCB_WINDOW_NONE;
    while (!start) {
        const auto event = display.NextEvent(deadline);
        if (Ended(pid))
            throw std::runtime_error(program + " ended before its window was shown");
        if (!event) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            throw std::runtime_error(program + " showed no window");
        }
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const Clock::time_point mapped = Clock::now();
        // Read before the round trip below, which lets the program run on.
        const double peak = PeakMebibytes(pid);
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
        if (map->override_redirect || display.WindowPid(map->window) != pid)
            continue;
        window = map->window;
        start = Start{std::chrono::duration<double, std::milli>(mapped - started).count(), peak};
    }

    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // The next start then finds the server with no window of this one left.
    for (;;) {
        const auto event = display.NextEvent(Clock::now() + Patience);
        if (!event)
            throw std::runtime_error(program + "'s window was not destroyed");
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY
            && reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window == window)
            break;
    }
    return *start;
}

// The value below which the given fraction of the values lie, interpolated.
double Quantile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const double place = fraction * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (place - static_cast<double>(below)) * (values[above] - values[below]);
}

void PrintRow(const char *name, const std::vector<double> &values, const char *unit)
{
    std::printf("  %-8s %10.3f %s   (quartiles %.3f to %.3f, range %.3f to %.3f)\n", name, Quantile(values, 0.5), unit,
                Quantile(values, 0.25), Quantile(values, 0.75), Quantile(values, 0), Quantile(values, 1));
}

void Report(const char *title, const std::vector<double> &program, const std::vector<double> &bare, const char *unit,
            double target)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < program.size(); ++i)
        ratios.push_back(program[i] / bare[i]);
    const double ratio = Quantile(ratios, 0.5);
    std::printf("%s\n", title);
    PrintRow("program", program, unit);
    PrintRow("bare", bare, unit);
    PrintRow("ratio", ratios, "x  ");
    std::printf("  target at most %.2fx: %s\n\n", target, ratio <= target ? "met" : "MISSED");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s PAIRS PROGRAM BARE_WINDOW\n", argv[0]);
        return 2;
    }
    const int pairs = std::atoi(argv[1]);
    const std::string program = argv[2];
    const std::string bare = argv[3];

    try {
        Display display;
        // Brings both into the page cache; its figures are left out.
        Measure(display, program);
        Measure(display, bare);

        std::vector<double> programTimes, bareTimes, programPeaks, barePeaks;
        for (int i = 0; i < pairs; ++i) {
            const Start programStart = Measure(display, program);
            const Start bareStart = Measure(display, bare);
            programTimes.push_back(programStart.milliseconds);
            programPeaks.push_back(programStart.peakMebibytes);
            bareTimes.push_back(bareStart.milliseconds);
            barePeaks.push_back(bareStart.peakMebibytes);
        }

        std::printf("Start-up, %d alternating pairs; medians, ratio as the median of the pairs' ratios\n\n", pairs);
        Report("Exec to window mapped", programTimes, bareTimes, "ms ", 1.05);
        Report("Peak resident memory (VmHWM) when mapped", programPeaks, barePeaks, "MiB", 1.05);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
}
