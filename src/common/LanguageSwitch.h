#pragma once

// The program-wide user-interface language: English, or Spanish when the
// switch is on. Every window, grid, printout and message builder with texts
// reads it at the moment it builds a text.
class LanguageSwitch {
public:
    static bool isSpanish();
    static void setSpanish(bool spanish);
};
