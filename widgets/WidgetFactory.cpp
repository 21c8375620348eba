/*
 * Turns a widget type number into a new widget object of the matching class. The factory keeps no
 * pointer to what it creates, so the object belongs to the caller.
 */
#include <mirel/WidgetFactory.h>

#include <mirel/ButtonWidget.h>
#include <mirel/CheckWidget.h>
#include <mirel/GroupWidget.h>
#include <mirel/LabelWidget.h>
#include <mirel/MultiButtonWidget.h>
#include <mirel/PictureWidget.h>
#include <mirel/Pie3dWidget.h>
#include <mirel/ProgressWidget.h>
#include <mirel/RadioWidget.h>
#include <mirel/SliderWidget.h>
#include <mirel/SpinWidget.h>
#include <mirel/TabWidget.h>

namespace Tarn::Mirel {

WidgetFactory::WidgetFactory() = default;

WidgetFactory::~WidgetFactory() = default;

Widget* WidgetFactory::NewWidget(std::uint64_t type)
{
    switch (type) {
    case WidgetTypeLabel: return new LabelWidget;
    case WidgetTypePicture: return new PictureWidget;
    case WidgetTypeGroup: return new GroupWidget;
    case WidgetTypeButton: return new ButtonWidget;
    case WidgetTypeMultiButton: return new MultiButtonWidget;
    case WidgetTypeCheck: return new CheckWidget;
    case WidgetTypeRadio: return new RadioWidget;
    case WidgetTypeTab: return new TabWidget;
    case WidgetTypeSlider: return new SliderWidget;
    case WidgetTypeProgress: return new ProgressWidget;
    case WidgetTypeSpin: return new SpinWidget;
    case WidgetTypePie3d: return new Pie3dWidget;
    // A type without a case gives null and no error, so callers must check the result. A further
    // widget class needs its include above and a case here before it can be created by number.
    default: return nullptr;
    }
}

}  // namespace Tarn::Mirel
