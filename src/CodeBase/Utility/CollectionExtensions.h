#pragma once

#include "CodeBase/Utility/Common.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace CodeBase::Utility {

/// An index below `count` from the generator that all picks share, which is not the engine's global one.
std::size_t RandomIndex(std::size_t count);

/// A random element; null for an empty list.
template <std::ranges::random_access_range List>
auto* RandomItem(List& list) {
    return std::ranges::empty(list) ? nullptr : &list[RandomIndex(std::ranges::size(list))];
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t count = list.size(); count > 1; --count)
        std::swap(list[RandomIndex(count)], list[count - 1]);
}

/// Drops the destroyed entries and adds every component of the type that the list lacks.
template <class T>
void FillList(RefList<T>& list) {
    std::erase_if(list, [](const Ref<T>& item) { return !item; });
    for (const Ref<T>& found : FindComponents<T>())
        if (std::ranges::find(list, found) == list.end())
            list.push_back(found);
}

} // namespace CodeBase::Utility
