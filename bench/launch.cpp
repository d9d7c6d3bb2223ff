// Starts programs again and again, in turn, and reports for every run the wall time from just
// before the process is created to the moment it says it has painted, to its exit, and what it
// printed about itself.
//   bench_launch <runs> <warm-up runs> <name>=<program> [<name>=<program> ...] [-- <program arguments>]
// Each program prints lines "key value" on its standard output; a key ending in "_ns" is a
// CLOCK_MONOTONIC time in nanoseconds, reported as "start_to_<key>_ms". Added for every run:
// start_to_exit_ms, maxrss_kb and cpu_ms (user + system). Output: one line
// "name<TAB>run<TAB>key<TAB>value" per figure. Rounds alternate the order of the programs, so
// that none always runs first.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Program {
    std::string name;
    std::string path;
};

bool runOnce(const Program& p, const std::vector<std::string>& args, int run, bool report) {
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    std::vector<char*> argv{const_cast<char*>(p.path.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const long long start = nowNs();
    const int rc = posix_spawn(&pid, p.path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", p.path.c_str(), std::strerror(rc));
        close(out[0]);
        return false;
    }
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const long long end = nowNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d):\n%s\n", p.name.c_str(), status, text.c_str());
        return false;
    }
    if (!report)
        return true;

    auto emit = [&](const std::string& key, double value) {
        std::printf("%s\t%d\t%s\t%.3f\n", p.name.c_str(), run, key.c_str(), value);
    };
    std::istringstream lines(text);
    for (std::string key, value; lines >> key >> value;) {
        if (key.size() > 3 && key.ends_with("_ns")) // a CLOCK_MONOTONIC time: made relative to the start
            emit("start_to_" + key.substr(0, key.size() - 3) + "_ms", double(std::stoll(value) - start) / 1e6);
        else
            emit(key, std::stod(value));
    }
    emit("start_to_exit_ms", double(end - start) / 1e6);
    emit("maxrss_kb", double(usage.ru_maxrss));
    const auto ms = [](timeval t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    emit("cpu_ms", ms(usage.ru_utime) + ms(usage.ru_stime));
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <runs> <warm-up runs> name=program... [-- args]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int warmup = std::atoi(argv[2]);
    std::vector<Program> programs;
    std::vector<std::string> args;
    int i = 3;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const char* eq = std::strchr(argv[i], '=');
        if (!eq) {
            std::fprintf(stderr, "expected name=program, got %s\n", argv[i]);
            return 2;
        }
        programs.push_back({std::string(argv[i], std::size_t(eq - argv[i])), std::string(eq + 1)});
    }
    for (++i; i < argc; ++i)
        args.emplace_back(argv[i]);

    for (int round = -warmup; round < runs; ++round) {
        const bool reversed = (round + warmup) % 2 == 1;
        for (size_t k = 0; k < programs.size(); ++k) {
            const Program& p = programs[reversed ? programs.size() - 1 - k : k];
            if (!runOnce(p, args, round, round >= 0))
                return 1;
        }
    }
    return 0;
}
