#pragma once

// The units of letter templates: texts and fields in inches across and
// lines of 1/6 inch down, lines and boxes in twips (1440 per inch).
namespace LetterUnits {

constexpr float twipsPerInch = 1440.0f;
constexpr float linesPerInch = 6.0f;
// Texts and fields are kept in files a quarter inch further right and down.
constexpr double fileOffsetX = 0.25;
constexpr double fileOffsetY = 1.5;

constexpr float inchesToTwips(float value)
{
    return value * twipsPerInch;
}
constexpr float linesToTwips(float value)
{
    return value * twipsPerInch / linesPerInch;
}
constexpr float twipsToInches(float value)
{
    return value / twipsPerInch;
}
constexpr float linesToInches(float value)
{
    return value / linesPerInch;
}

} // namespace LetterUnits
