#pragma once
// What a command of the shell writes to its standard output, for tests that read a file
// back with a tool of its own.

#include <cstdio>
#include <memory>
#include <string>

struct CommandOutput {
    std::string text;
    int status = -1;  // as pclose gives it; 0 for success
};

inline CommandOutput RunCommand(const std::string& command)
{
    CommandOutput output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        output.text.append(buffer, n);
    output.status = pclose(pipe.release());
    return output;
}
