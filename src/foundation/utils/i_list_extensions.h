#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "foundation/utils/random_helper.h"

namespace Quorvan {

/// Draws from lists, and steps through them.
class IListExtensions {
public:
    /// Nothing from an empty list.
    template <class T>
    static std::optional<T> GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[RandomHelper::RandomNumber(0, static_cast<int>(list.size()))];
    }

    /// Moves `index` on by one. False for an empty list, and at the end without `wrap`.
    template <class T>
    static bool Next(const std::vector<T>& list, int& index, bool wrap = false) {
        return Step(static_cast<int>(list.size()), index, 1, wrap);
    }
    template <class T>
    static bool Prev(const std::vector<T>& list, int& index, bool wrap = false) {
        return Step(static_cast<int>(list.size()), index, -1, wrap);
    }

    template <class T>
    static std::vector<T> Shuffle(std::vector<T> list) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) std::swap(list[i], list[engine::Random::Int(0, i + 1)]);
        return list;
    }

    /// `Weight` is int or float. Throws std::invalid_argument for an empty list, a sum that is not positive, or one so
    /// much too large that the draw falls past the last element.
    template <class T, class Weight, class WeightOf>
    static int WeightedSelectionIndex(const std::vector<T>& elements, Weight weightSum, WeightOf weightOf) {
        if (weightSum <= 0) throw std::invalid_argument("WeightSum should be a positive value");
        const Weight draw = DrawBelow(weightSum);
        if (elements.empty()) throw std::invalid_argument("Cannot perform selection on an empty collection");
        Weight passed = 0;
        for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
            passed += weightOf(elements[i]);
            if (draw < passed) return i;
        }
        throw std::invalid_argument("Weighted selection exceeded indexable range. Is your weightSum correct?");
    }
    template <class T, class Weight, class WeightOf>
    static const T& WeightedSelection(const std::vector<T>& elements, Weight weightSum, WeightOf weightOf) {
        return elements[WeightedSelectionIndex(elements, weightSum, weightOf)];
    }

private:
    static bool Step(int count, int& index, int step, bool wrap);
    static int DrawBelow(int limit);
    static float DrawBelow(float limit);
};

}  // namespace Quorvan
