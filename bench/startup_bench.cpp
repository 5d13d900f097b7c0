// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// Start-up of the program against the bare window, measured from outside at
// two points: when the program's top-level window is mapped on the X server,
// and when its first frame is drawn there. At each the time since exec and
// the peak resident memory (VmHWM) are taken. Work a program does before it
// shows its window counts at both points, work it leaves until after only at
// the second: moving work across the map changes the first figure, not the
// second, and the first frame is what the user waits for.
//
// The two programs are started alternately so that drift on the machine
// (page cache, clock speed, other load) falls on both alike, and each pair
// gives one ratio. The pairs come in runs, one after the other: the spread of
// the runs' own median ratios shows how far a shorter measurement can stray.
//
// Usage: startup_bench RUNS PAIRS PROGRAM BARE_WINDOW, on an X display with
// no window manager and no other client (under xvfb-run), so that top-level
// windows are children of the root window and all drawing is the program's.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto Patience = std::chrono::seconds(20);

struct Moment {
    double milliseconds;
    double peakMebibytes;
};

struct Start {
    Moment mapped;
    Moment firstFrame;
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
        WatchDrawing(root);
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

    // The report that something was drawn on the screen since ForgetDrawing.
    bool IsDrawing(const xcb_generic_event_t &event) const { return (event.response_type & 0x7f) == drawingEvent; }

    // The damage reports once, when it goes from nothing to something;
    // subtracting all of it arms the report again. Reports sent before that,
    // such as for the root window repainted where the last program's window
    // was, arrive before the reply to the round trip and are dropped with
    // every other event queued until then.
    void ForgetDrawing()
    {
        xcb_damage_subtract(connection, screenDamage, XCB_NONE, XCB_NONE);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_queued_event(connection))
            std::free(event);
    }

private:
    // Damage on the root window covers drawing in every window on the screen,
    // and exists before the program starts, so no drawing of its can come
    // before the damage is there to see it, as it could on the program's own
    // window, known only once created.
    void WatchDrawing(xcb_window_t root)
    {
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
        if (!damage || !damage->present)
            throw std::runtime_error("the X server has no Damage extension");
        // The extension serves a client only once it has said which version it speaks.
        ReplyPointer<xcb_damage_query_version_reply_t> version(
            xcb_damage_query_version_reply(
                connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
                nullptr),
            &std::free);
        if (!version)
            throw std::runtime_error("cannot use the Damage extension");
        drawingEvent = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
        screenDamage = xcb_generate_id(connection);
        ReplyPointer<xcb_generic_error_t> error(
            xcb_request_check(connection, xcb_damage_create_checked(connection, screenDamage, root,
                                                                    XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY)),
            &std::free);
        if (error)
            throw std::runtime_error("cannot watch drawing on the screen");
    }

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
    xcb_damage_damage_t screenDamage;
    std::uint8_t drawingEvent;
};

// The three load averages, as the kernel writes them.
std::string LoadAverage()
{
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five, fifteen;
    loadavg >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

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
    display.ForgetDrawing();
    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot fork");
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    const auto stop = [pid] {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    };

    const Clock::time_point deadline = started + Patience;
    std::optional<Moment> mapped;
    std::optional<Moment> firstFrame;
    xcb_window_t window = XCB_WINDOW_NONE;
    while (!mapped || !firstFrame) {
        const auto event = display.NextEvent(deadline);
        if (Ended(pid))
            throw std::runtime_error(program + " ended before its window was drawn");
        if (!event) {
            stop();
            throw std::runtime_error(program + (mapped ? " drew nothing in its window" : " showed no window"));
        }
        const bool drawing = display.IsDrawing(*event);
        if (!drawing && (event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const Clock::time_point arrived = Clock::now();
        // Read before the round trip below, which lets the program run on.
        const Moment moment{std::chrono::duration<double, std::milli>(arrived - started).count(), PeakMebibytes(pid)};
        if (drawing) {
            // Only the program draws here, and only in a mapped window:
            // drawing before the map would be something else's first frame.
            if (!mapped) {
                stop();
                throw std::runtime_error("something was drawn before " + program + "'s window was mapped");
            }
            firstFrame = moment;
            continue;
        }
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
        if (map->override_redirect || display.WindowPid(map->window) != pid)
            continue;
        window = map->window;
        mapped = moment;
    }

    stop();
    // The next start then finds the server with no window of this one left.
    for (;;) {
        const auto event = display.NextEvent(Clock::now() + Patience);
        if (!event)
            throw std::runtime_error(program + "'s window was not destroyed");
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY
            && reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window == window)
            break;
    }
    return Start{*mapped, *firstFrame};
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

// One measure at one point, as each pair of starts gave it, run after run.
struct Series {
    const char *title;
    const char *unit;
    double target;
    std::vector<double> program;
    std::vector<double> bare;

    void Add(double programValue, double bareValue)
    {
        program.push_back(programValue);
        bare.push_back(bareValue);
    }

    void Report(std::size_t pairsPerRun) const
    {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < program.size(); ++i)
            ratios.push_back(program[i] / bare[i]);
        std::vector<double> runRatios;
        for (auto run = ratios.begin(); run != ratios.end(); run += static_cast<std::ptrdiff_t>(pairsPerRun))
            runRatios.push_back(Quantile({run, run + static_cast<std::ptrdiff_t>(pairsPerRun)}, 0.5));
        const double ratio = Quantile(ratios, 0.5);

        std::printf("%s\n", title);
        PrintRow("program", program, unit);
        PrintRow("bare", bare, unit);
        PrintRow("ratio", ratios, "x  ");
        std::printf("  runs' ratios    ");
        for (const double runRatio : runRatios)
            std::printf(" %.3f", runRatio);
        std::printf("x   (range %.3f to %.3f)\n", Quantile(runRatios, 0), Quantile(runRatios, 1));
        std::printf("  target at most %.2fx: %s\n\n", target, ratio <= target ? "met" : "MISSED");
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5 || std::atoi(argv[1]) < 1 || std::atoi(argv[2]) < 1) {
        std::fprintf(stderr, "usage: %s RUNS PAIRS PROGRAM BARE_WINDOW\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int pairs = std::atoi(argv[2]);
    const std::string program = argv[3];
    const std::string bare = argv[4];

    try {
        // Other work on the machine stretches start-up times far more than
        // their ratio; the report says how busy the machine was.
        const std::string loadBefore = LoadAverage();
        Display display;
        // Brings both into the page cache; its figures are left out.
        Measure(display, program);
        Measure(display, bare);

        Series mappedTime{"Exec to window mapped", "ms ", 1.05, {}, {}};
        Series frameTime{"Exec to first frame drawn", "ms ", 1.05, {}, {}};
        Series mappedPeak{"Peak resident memory (VmHWM) when mapped", "MiB", 1.05, {}, {}};
        Series framePeak{"Peak resident memory (VmHWM) at the first frame", "MiB", 1.05, {}, {}};
        for (int i = 0; i < runs * pairs; ++i) {
            const Start programStart = Measure(display, program);
            const Start bareStart = Measure(display, bare);
            mappedTime.Add(programStart.mapped.milliseconds, bareStart.mapped.milliseconds);
            frameTime.Add(programStart.firstFrame.milliseconds, bareStart.firstFrame.milliseconds);
            mappedPeak.Add(programStart.mapped.peakMebibytes, bareStart.mapped.peakMebibytes);
            framePeak.Add(programStart.firstFrame.peakMebibytes, bareStart.firstFrame.peakMebibytes);
        }

        std::printf("Start-up, %d runs of %d alternating pairs, one after the other; medians of all %d pairs,\n"
                    "ratio as the median of the pairs' ratios, and each run's own median ratio\n"
                    "Load average %s before, %s after\n\n",
                    runs, pairs, runs * pairs, loadBefore.c_str(), LoadAverage().c_str());
        for (const Series *series : {&mappedTime, &frameTime, &mappedPeak, &framePeak})
            series->Report(static_cast<std::size_t>(pairs));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
}
