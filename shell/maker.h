#pragma once
// The maker of the program: its name (shown in the About dialog's notice) and
// web address (hint of the logo on the main window, opened by a click on the
// logo or on the notice). The one place to change them.
inline constexpr const char* kMakerName = "Example Sensors";
inline constexpr const char* kMakerUrl = "https://www.example.com";
