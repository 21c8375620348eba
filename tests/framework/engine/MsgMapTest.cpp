/*
 * Checks how widget maps route commands and notifications to handlers. Host derives from BaseHost
 * and both have a map, so one event can match several entries; each handler appends its name to
 * called, which shows which of them ran. Notifications also carry a header and a 64-bit result
 * back to the widget that sent them.
 */
#include "tests/framework/Probe.h"

#include <mirel/Panel.h>

#include <gmock/gmock.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

constexpr int Question = -98;

struct QuestionRecord {
    tagNotifyMsgHdr hdr;
    int answer;
};

class BaseHost : public Panel {
    DECLARE_WIDGET_MAP()

public:
    using Panel::OnWidgetCommand;
    using Panel::OnWidgetNotify;

    std::string called;

protected:
    void OnBase() { called += "base"; }
    void OnAny(std::uint32_t id) { called += "any " + std::to_string(id); }
    void OnSilent(tagNotifyMsgHdr*, std::int64_t*) { called += "silent"; }
};

BEGIN_WIDGET_MAP(BaseHost, Panel)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, 1, 2, OnBase)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, 1000, UINT32_MAX, OnAny)
END_WIDGET_MAP()

class Host : public BaseHost {
    DECLARE_WIDGET_MAP()

    void OnDerived() { called += "derived"; }
    void OnQuestion(tagNotifyMsgHdr* header, std::int64_t* result)
    {
        // The cast relies on hdr being the first member of QuestionRecord.
        reinterpret_cast<QuestionRecord*>(header)->answer = 42;
        *result = INT64_MIN;
    }
};

BEGIN_WIDGET_MAP(Host, BaseHost)
    ON_WIDGET_COMMAND(WidgetCmdClick, 1, OnDerived)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdPress, 5, 9, OnDerived)
    ON_WIDGET_COMMAND(WidgetCmdPress, 7, OnBase)
    ON_WIDGET_NOTIFY(Question, 3, OnQuestion)
    ON_WIDGET_NOTIFY_RANGE(WidgetCmdClick, 20, 21, OnSilent)
END_WIDGET_MAP()

template <class Handler>
concept CommandHandler = requires(Handler handler)
{
    MsgMapEntry::Command<Host>(0, 1, 1, handler);
};
template <class Handler>
concept NotifyHandler = requires(Handler handler)
{
    MsgMapEntry::Notify<Host>(0, 1, 1, handler);
};

// A handler with the wrong signature is rejected at compile time: commands and notifications do
// not accept each other's form, nor an id wider than 32 bits or a return value.
static_assert(CommandHandler<void (Host::*)()> && !NotifyHandler<void (Host::*)()>);
static_assert(!CommandHandler<void (Host::*)(std::uint64_t)> && !CommandHandler<int (Host::*)()>);

TEST(MsgMapTest, ACommandGoesToTheFirstMatchFromTheDerivedClassUp)
{
    // Id 1 is in both maps and the derived one wins. Press 7 matches the range 5 to 9 before its
    // own later entry. Click 20 has only a notification entry, so no command handler runs. The
    // last id is cut to its low 32 bits, which leaves 1234.
    const struct {
        std::uint64_t id;
        int code;
        const char* called;
    } cases[] = {
        {1, WidgetCmdClick, "derived"},
        {2, WidgetCmdClick, "base"},
        {7, WidgetCmdPress, "derived"},
        {10, WidgetCmdPress, ""},
        {20, WidgetCmdClick, ""},
        {UINT32_MAX, WidgetCmdClick, "any 4294967295"},
        {0x1'0000'0000 + 1234, WidgetCmdClick, "any 1234"},
    };
    for (const auto& [id, code, called] : cases) {
        Host host;
        host.OnWidgetCommand(id, code);
        EXPECT_EQ(host.called, called) << "id " << id;
    }
}

TEST(MsgMapTest, ANotificationCarriesItsAnswerBackToTheWidget)
{
    Log log;
    Host host;
    auto* widget = new Probe(log, "a", 3);
    QuestionRecord record{};
    // Without a host the answer is 0 and the header is not filled in.
    EXPECT_EQ(widget->SendNotify(Question, &record.hdr), 0);
    EXPECT_EQ(record.hdr.code, 0);

    host.AddWidget(widget);
    EXPECT_EQ(widget->SendNotify(Question, &record.hdr), INT64_MIN);
    EXPECT_THAT(record, testing::FieldsAre(testing::FieldsAre(3u, Question), 42));
    EXPECT_EQ(widget->SendNotify(Question, nullptr), 0);

    // Id 1 has only command entries for a click, so nothing runs. Id 21 reaches OnSilent, which
    // leaves the result untouched, and that reads as 0.
    EXPECT_EQ(host.OnWidgetNotify(1, WidgetCmdClick, &record.hdr), 0);
    EXPECT_EQ(host.OnWidgetNotify(21, WidgetCmdClick, &record.hdr), 0);
    EXPECT_EQ(host.called, "silent");
    host.RemoveAllWidgets();
}

}  // namespace
}  // namespace Tarn::Testing
