// Checks of the program's numeric options. A value that does not fit is refused with a message,
// never clamped or wrapped: "--seed 99999999999999999999" would otherwise run seed 2^64-1 and
// "--dt nan" a run whose clock reads "nan s".
#pragma once

#include <CLI/CLI.hpp>

namespace hh {

// A frame time in seconds: a number above 0 and at most 1.
CLI::Validator FrameTimeCheck();
// A whole number that fits a signed or unsigned 64-bit integer, written in full.
CLI::Validator WholeNumberCheck(bool allowNegative);
// A --screenshot-at value "FRAME:FILE": a frame of 1 or more, then a file name after the first
// colon. True with both parts filled; false with `error` saying what is wrong.
bool ParseScreenshotAt(const std::string& text, long& frame, std::string& file, std::string& error);
CLI::Validator ScreenshotAtCheck();

}  // namespace hh
