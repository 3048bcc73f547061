#pragma once

// The metrics of one font in page units, each rounded to a whole unit.
class fuvClsFontMetrics {
public:
    int internal = 0;
    int Height = 0;
    int Ascent = 0;
    int Descent = 0;
    int External = 0;
};
