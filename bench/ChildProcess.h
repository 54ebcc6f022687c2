#pragma once
// Another program, or this one again, run to its end.

#include <string>
#include <vector>

namespace bench {

// Runs the program at arguments[0] with the rest as its arguments, in this
// process's environment, and waits for it; its exit status, -1 when it could
// not start or did not exit. With `output`, what it wrote to its standard
// output is kept there; with `errors`, what it wrote to its error stream.
int runProcess(const std::vector<std::string>& arguments, std::string* output = nullptr,
               std::string* errors = nullptr);

}  // namespace bench
