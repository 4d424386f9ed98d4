#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// Keeps things that are dear to make for their next use. Only `create` is required.
template <class T>
class Pool {
public:
    struct Hooks {
        std::function<T()> create;
        std::function<void(T&)> take = {};
        std::function<void(T&)> giveBack = {};
        std::function<void(T&)> destroy = {}; ///< For a thing given back to a full pool.
    };

    Pool(Hooks hooks, std::size_t capacity, std::size_t maxSize) : _hooks(std::move(hooks)), _maxSize(maxSize) {
        _idle.reserve(capacity);
    }

    T Take() {
        if (_idle.empty())
            _idle.push_back(_hooks.create());
        T thing = std::move(_idle.back());
        _idle.pop_back();
        if (_hooks.take)
            _hooks.take(thing);
        return thing;
    }

    void GiveBack(T thing) {
        if (_hooks.giveBack)
            _hooks.giveBack(thing);
        if (_idle.size() < _maxSize)
            _idle.push_back(std::move(thing));
        else if (_hooks.destroy)
            _hooks.destroy(thing);
    }

private:
    Hooks _hooks;
    std::size_t _maxSize;
    std::vector<T> _idle;
};

} // namespace Engine
