#pragma once
// Runs one step whose failure is skipped, so that the next step still runs:
// the step-by-step error handling of the program's operations. Use it
// around one step only; a failure the caller must see is not caught here.
#include <exception>

template <typename F>
void skipFailure(F&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}
