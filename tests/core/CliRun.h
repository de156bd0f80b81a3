#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace testtext {

inline std::string quoted(const std::filesystem::path& p) {
    return "\"" + p.string() + "\"";
}

// Runs the built slmed-cli with the arguments, its output and errors into the
// two files ("/dev/null" drops one): the exit status, -1 when it did not exit.
inline int runCli(const std::string& args, const std::filesystem::path& out,
                  const std::filesystem::path& err) {
    const std::string cmd = quoted(SLMED_CLI) + " " + args + " >" + quoted(out) + " 2>" + quoted(err);
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace testtext
