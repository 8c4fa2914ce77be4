// Scenario scripts come from files and standard input, so any bytes at all reach the checker:
// it must accept the script or refuse it with a message naming the line, and nothing else.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/GameQueries.h"
#include "app/ScenarioDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ostringstream out, err;
    App::ScenarioDriver driver(out, err);
    App::RegisterGameScript(driver);
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    const int status = driver.Load(script, "fuzz");
    // Checking runs nothing: a script is either fine or malformed, and a malformed one says why.
    if (status != 0 && status != 2) __builtin_trap();
    if (status == 2 && err.str().empty()) __builtin_trap();
    if (!out.str().empty()) __builtin_trap();
    return 0;
}
