#pragma once

#include <memory>

// A record's part made the first time it is asked for, and a part replaced
// only by a given one (an empty pointer leaves it as it is).
namespace MadeOnFirstUse {

template <typename T>
T& made(std::unique_ptr<T>& part)
{
    if (!part)
        part = std::make_unique<T>();
    return *part;
}

template <typename T>
T& made(std::shared_ptr<T>& part)
{
    if (!part)
        part = std::make_shared<T>();
    return *part;
}

template <typename T>
void takeOver(std::shared_ptr<T>& part, const std::shared_ptr<T>& given)
{
    if (given)
        part = given;
}

} // namespace MadeOnFirstUse
