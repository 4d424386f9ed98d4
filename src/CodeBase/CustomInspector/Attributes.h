#pragma once

#include <string>

/// Hints for an editor's inspector. The running game never reads them.
namespace CodeBase::CustomInspector::Attributes {

struct ButtonAttribute {
    std::string buttonName;
};

struct LabelAttribute {
    std::string label;
};

struct MinMaxSliderAttribute {
    float min = 0;
    float max = 0;
};

struct ReadOnlyAttribute {};
struct UseCustomInspectorAttribute {};

namespace Layout {

struct Grouping {
    std::string groupName;
    int order = 0;
};

struct FoldoutGroupAttribute : Grouping {};
struct GroupAttribute : Grouping {};
struct HorizontalGroup : Grouping {};

struct ShowIfAttribute {
    std::string conditionField;
};

} // namespace Layout
} // namespace CodeBase::CustomInspector::Attributes
