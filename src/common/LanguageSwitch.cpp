#include "common/LanguageSwitch.h"

namespace {
bool spanishOn = false;
}

bool LanguageSwitch::isSpanish()
{
    return spanishOn;
}

void LanguageSwitch::setSpanish(bool spanish)
{
    spanishOn = spanish;
}
