#pragma once

#include "CodeBase/Utility/Common.h"

#include <algorithm>
#include <deque>
#include <optional>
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

/// Deals the places of a list at random, but none again before most of the list has been dealt: each place that it
/// deals sits out the next half of the list's draws. Keep one beside each list that it draws from.
class ShuffleBag {
public:
    /// A place below `size`, or nothing for an empty list. A list that has changed its size starts afresh.
    std::optional<std::size_t> Next(std::size_t size);

    /// An element of the list; null for an empty one.
    template <std::ranges::random_access_range List>
    auto* Draw(List& list) {
        const std::optional<std::size_t> index = Next(std::ranges::size(list));
        return index ? &list[*index] : nullptr;
    }

private:
    std::vector<std::size_t> _ready;
    std::deque<std::size_t> _sittingOut; ///< The latest first.
};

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
