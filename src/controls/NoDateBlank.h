#pragma once

class QDateEdit;

// A date box whose value may be the stored "no date" (1/1/1900) shows an
// empty box for it instead of that date; its value is unchanged, so what is
// stored and checked stays the same.
class NoDateBlank {
public:
    static void install(QDateEdit* box);
};
