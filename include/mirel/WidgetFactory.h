#pragma once

#include <mirel/Widget.h>

namespace Tarn::Mirel {

/// Makes widgets from their type numbers, for hosts that build windows from stored descriptions.
class MIREL_API WidgetFactory {
public:
    WidgetFactory();
    virtual ~WidgetFactory();

    /// A widget that is constructed but not yet created, and the caller's until a window takes it.
    /// Null for WidgetTypeSplitter, and for a number that is no WidgetType.
    Widget* NewWidget(std::uint64_t type);
};

}  // namespace Tarn::Mirel
