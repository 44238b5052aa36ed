/*
 * Builds the ordered item lists that the settings file and the preferences file are read and
 * written by. An item pairs a name and a kind with an accessor that returns a pointer into a Model
 * or UserPreferences, and its place in the list is its line in the file. ItemList collects the
 * items, and the two builders fill one list each. Some items also get an afterRead or onCut hook,
 * and items added without an accessor are reserved. SettingsFileItems and PreferencesFileItems
 * build each list once and hand the same vector to every caller.
 */
#include "files/settings_schema.h"

#include <string>
#include <utility>

#include "model/graph_colors.h"

namespace kv {

namespace {

// Makes an item's name with its index, for example ("TipShown", 3) gives "TipShown(3)", so
// elements of one array stay distinct by name.
std::string Indexed(std::string_view name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

// A builder for an item list. Add returns the list so calls can be chained, and Last lets the
// caller set a hook on the item just added. Take moves the items out, so the list is not used
// after it.
template <class Target>
class ItemList {
  public:
    using Accessor = std::function<ItemRef(Target&)>;

    // Items are appended, so the order of Add calls is the order of lines in the file.
    ItemList& Add(std::string name, ItemKind kind, Accessor ref) {
        FileItem<Target> item;
        item.name = std::move(name);
        item.kind = kind;
        item.ref = std::move(ref);
        items_.push_back(std::move(item));
        return *this;
    }
    // A reserved item: written as 0 or an empty line, read and dropped.
    ItemList& Reserved(std::string name, ItemKind kind) { return Add(std::move(name), kind, nullptr); }
    // Only valid after at least one Add; back() on an empty vector is undefined.
    FileItem<Target>& Last() { return items_.back(); }
    std::vector<FileItem<Target>> Take() { return std::move(items_); }

  private:
    std::vector<FileItem<Target>> items_;
};

// Accessors of a member of a part of the model, and of an element of an array member.
#define KV_MEMBER(part, member) [](Model& m) -> ItemRef { return &m.part.member; }
// The index is captured by value, so each accessor keeps the index it was made with even though
// the loop variable moves on.
#define KV_ELEMENT(part, member, i) [i](Model& m) -> ItemRef { return &m.part.member[i]; }

// Line order is the file layout. Inserting, removing or reordering any item shifts every later
// line, and files written before the change would then be read into the wrong members.
std::vector<FileItem<Model>> BuildSettingsItems() {
    using K = ItemKind;
    ItemList<Model> list;

    // PrintOptions is split: elements 0 to 7 come here and elements 8 to 15 come much later, after
    // the gain items.
    for (int i = 0; i <= 7; ++i) list.Add(Indexed("PrintOptions", i), K::Integer, KV_ELEMENT(session, PrintOptions, i));
    list.Add("BeginnerLevel", K::Integer, KV_MEMBER(session, BeginnerLevel));
    // Holds a line of its own: written as 0, and whatever a file holds there is read and dropped.
    list.Reserved("Reserved", K::Integer);

    // The history log: 17 lines a slot; column 7 comes before column 6.
    for (int s = 0; s < kHistorySlotsFiled; ++s) {
        list.Add(Indexed("HistoryColumn0", s), K::Text, KV_ELEMENT(history, HistoryColumn0, s));
        list.Add(Indexed("HistoryColumn1", s), K::Text, KV_ELEMENT(history, HistoryColumn1, s));
        list.Add(Indexed("HistoryColumn2", s), K::Text, KV_ELEMENT(history, HistoryColumn2, s));
        list.Add(Indexed("HistoryColumn3", s), K::Text, KV_ELEMENT(history, HistoryColumn3, s));
        list.Add(Indexed("HistoryColumn4", s), K::Text, KV_ELEMENT(history, HistoryColumn4, s));
        list.Add(Indexed("HistoryColumn5", s), K::Text, KV_ELEMENT(history, HistoryColumn5, s));
        list.Add(Indexed("HistoryColumn7", s), K::Text, KV_ELEMENT(history, HistoryColumn7, s));
        list.Add(Indexed("HistoryColumn6", s), K::Text, KV_ELEMENT(history, HistoryColumn6, s));
        list.Add(Indexed("HistoryFilePath", s), K::Text, KV_ELEMENT(history, HistoryFilePath, s));
        list.Add(Indexed("HistorySaveMark", s), K::Integer, KV_ELEMENT(history, HistorySaveMark, s));
        list.Add(Indexed("HistoryGraphPick", s), K::Integer, KV_ELEMENT(history, HistoryGraphPick, s));
        list.Add(Indexed("HistoryGraphTitle", s), K::Text, KV_ELEMENT(history, HistoryGraphTitle, s));
        list.Add(Indexed("HistoryColumn8", s), K::Text, KV_ELEMENT(history, HistoryColumn8, s));
        list.Add(Indexed("HistoryColumn9", s), K::Text, KV_ELEMENT(history, HistoryColumn9, s));
        list.Add(Indexed("HistoryColumn10", s), K::Text, KV_ELEMENT(history, HistoryColumn10, s));
        list.Add(Indexed("HistoryColumn11", s), K::Text, KV_ELEMENT(history, HistoryColumn11, s));
        list.Add(Indexed("HistoryColumn12", s), K::Text, KV_ELEMENT(history, HistoryColumn12, s));
    }

    list.Add("GraphGridStyle", K::Integer, KV_MEMBER(graph, GraphGridStyle));
    list.Add("ValveLiftGraphMode", K::Integer, KV_MEMBER(graph, ValveLiftGraphMode));
    list.Add("GraphMultipleTests", K::Integer, KV_MEMBER(graph, GraphMultipleTests));
    list.Add("ConfigSpareA", K::Integer, KV_MEMBER(session, ConfigSpareA));
    list.Add("GraphLineWidth", K::Integer, KV_MEMBER(graph, GraphLineWidth));
    list.Add("GraphBackColor", K::Integer, KV_MEMBER(graph, GraphBackColor));
    list.Add("GraphStyle", K::Integer, KV_MEMBER(graph, GraphStyle));
    list.Add("AxisConvention", K::Integer, KV_MEMBER(prefs, AxisConvention));

    // Tips: a tip shown in the last run (1) may show again; only one switched off (2) stays off.
    for (int i = 0; i <= 39; ++i) {
        list.Add(Indexed("TipShown", i), K::Integer, KV_ELEMENT(session, TipShown, i));
        // The hook runs on the value just read for this index. For example, 1 becomes 0 and 2
        // stays 2, and a negative value also becomes 0.
        list.Last().afterRead = [i](Model& m) {
            if (m.session.TipShown[i] < 2) m.session.TipShown[i] = 0;
        };
    }

    // The advanced file mode's place: a pick in the common dialog is the request of one open or
    // save, never kept, so 0 is filed and what a file holds there is dropped.
    list.Reserved("AdvancedFileMode", K::Integer);

    list.Add("CurrentCategory", K::Text, KV_MEMBER(specs, CurrentCategory));
    // Twelve lines of graph settings, followed by twelve of report settings, in index order.
    for (int i = 0; i <= 11; ++i) list.Add(Indexed("GraphSettings", i), K::Text, KV_ELEMENT(sweep, GraphSettings, i));
    for (int i = 0; i <= 11; ++i) list.Add(Indexed("ReportSettings", i), K::Text, KV_ELEMENT(sweep, ReportSettings, i));
    list.Add("DynamicMode", K::Integer, KV_MEMBER(session, DynamicMode));
    list.Add("ConfigSpareB", K::Integer, KV_MEMBER(session, ConfigSpareB));
    list.Add("HistoryRows", K::Integer, KV_MEMBER(history, HistoryRows));
    for (int i = 0; i <= 2; ++i)
        list.Add(Indexed("MotionInputs", i), K::NumberText, KV_ELEMENT(session, MotionInputs, i));
    list.Add("PrintGraphSummaries", K::Integer, KV_MEMBER(graph, PrintGraphSummaries));
    list.Add("PrintGraphTestComments", K::Integer, KV_MEMBER(graph, PrintGraphTestComments));
    list.Add("PrintGraphComment", K::Integer, KV_MEMBER(graph, PrintGraphComment));
    list.Add("PrintGraphTable", K::Integer, KV_MEMBER(graph, PrintGraphTable));
    list.Add("SuspensionLoaded", K::Integer, KV_MEMBER(session, SuspensionLoaded));
    list.Add("GraphScaleHorizMax", K::NumberText, KV_MEMBER(graph, GraphScaleHorizMax));
    list.Add("GraphScaleHorizMin", K::NumberText, KV_MEMBER(graph, GraphScaleHorizMin));
    list.Add("GraphScaleCalcMax", K::NumberText, KV_MEMBER(graph, GraphScaleCalcMax));
    list.Add("GraphScaleCalcMin", K::NumberText, KV_MEMBER(graph, GraphScaleCalcMin));
    list.Add("GraphScaleExtra4", K::NumberText, KV_MEMBER(graph, GraphScaleExtra4));
    list.Add("GraphScaleExtra5", K::NumberText, KV_MEMBER(graph, GraphScaleExtra5));
    list.Add("GraphScaleExtra6", K::NumberText, KV_MEMBER(graph, GraphScaleExtra6));
    list.Add("GraphScaleExtra7", K::NumberText, KV_MEMBER(graph, GraphScaleExtra7));
    list.Add("ConfigSpareC", K::Integer, KV_MEMBER(session, ConfigSpareC));
    list.Add("GainSpecsMode", K::Integer, KV_MEMBER(prefs, GainSpecsMode));
    list.Add("GainDive", K::Text, KV_MEMBER(prefs, GainDive));
    list.Add("GainRoll", K::Text, KV_MEMBER(prefs, GainRoll));
    for (int i = 8; i <= 15; ++i)
        list.Add(Indexed("PrintOptions", i), K::Integer, KV_ELEMENT(session, PrintOptions, i));

    // The library's five condition slots, passed through unchanged from run to run.
    for (int i = 0; i <= 4; ++i) {
        // Only slots 0 and 1 carry a join and an include line. Those two slots take 9 lines each
        // and slots 2 to 4 take 7, so the filter block is 39 lines.
        if (i <= 1) {
            list.Add(Indexed("FilterJoin", i), K::Integer, KV_ELEMENT(session, FilterJoin, i));
            list.Add(Indexed("FilterInclude", i), K::Integer, KV_ELEMENT(session, FilterInclude, i));
        }
        list.Add(Indexed("FilterText", i), K::Line, KV_ELEMENT(session, FilterText, i));
        list.Add(Indexed("FilterValueLow", i), K::Value, KV_ELEMENT(session, FilterValueLow, i));
        list.Add(Indexed("FilterValueHigh", i), K::Value, KV_ELEMENT(session, FilterValueHigh, i));
        list.Add(Indexed("FilterKind", i), K::Integer, KV_ELEMENT(session, FilterKind, i));
        list.Add(Indexed("FilterSection", i), K::Integer, KV_ELEMENT(session, FilterSection, i));
        list.Add(Indexed("FilterOffset", i), K::Integer, KV_ELEMENT(session, FilterOffset, i));
        list.Add(Indexed("FilterRelation", i), K::Integer, KV_ELEMENT(session, FilterRelation, i));
    }

    // Twenty report selections, then twenty graph selections.
    for (int i = 0; i <= 19; ++i)
        list.Add(Indexed("ReportOutputsSelected", i), K::Integer, KV_ELEMENT(sweep, ReportOutputsSelected, i));
    for (int i = 0; i <= 19; ++i)
        list.Add(Indexed("GraphOutputsSelected", i), K::Integer, KV_ELEMENT(sweep, GraphOutputsSelected, i));
    list.Add("PdfReaderPath", K::Text, KV_MEMBER(session, PdfReaderPath));
    // A text placeholder, written as an empty line and dropped on read.
    list.Reserved("Spare", K::Text);
    list.Add("GraphPrintComment", K::CommentBlock, KV_MEMBER(graph, GraphPrintComment));
    for (int i = 0; i <= 9; ++i)
        list.Add(Indexed("TrackMapSettings", i), K::Text, KV_ELEMENT(animation, TrackMapSettings, i));

    // Added after the items above: the units of the lengths kept above, and what the last
    // conversion of units did to the set-ups' texts and to the gain dive (direction, the text it
    // replaced, the text it wrote), so that a switch back after a restart gives each its own text.
    list.Add("KeptLengthUnits", K::Integer, KV_MEMBER(session, KeptLengthUnits));
    // Marks only this item, the first of those appended after the original layout.
    list.Last().firstAdded = true;
    using Record = std::function<ConvertedCellText&(Model&)>;
    // Adds three consecutive items for one conversion record: name.direction, name.replaced and
    // name.written. Each accessor copies `record`, because the std::function passed in is a
    // temporary that ends when the call returns.
    const auto addConversion = [&](const std::string& name, const Record& record) {
        list.Add(name + ".direction", K::Integer, [record](Model& m) -> ItemRef { return &record(m).direction; });
        list.Add(name + ".replaced", K::Text, [record](Model& m) -> ItemRef { return &record(m).replaced; });
        list.Add(name + ".written", K::Text, [record](Model& m) -> ItemRef { return &record(m).written; });
    };
    // Twelve graph-setting records, twelve report-setting records and the gain dive's record make
    // 25 records, which is 75 lines.
    for (int i = 0; i <= 11; ++i) {
        addConversion(Indexed("GraphSettingsConversions", i),
                      [i](Model& m) -> ConvertedCellText& { return m.sweep.GraphSettingsConversions[i]; });
    }
    for (int i = 0; i <= 11; ++i) {
        addConversion(Indexed("ReportSettingsConversions", i),
                      [i](Model& m) -> ConvertedCellText& { return m.sweep.ReportSettingsConversions[i]; });
    }
    addConversion("GainDiveConversion", [](Model& m) -> ConvertedCellText& { return m.prefs.GainDiveConversion; });
    // Moves the finished list out of the builder.
    return list.Take();
}

#undef KV_MEMBER
#undef KV_ELEMENT

// A named function, so that every colour-table item can share its address as the onCut hook.
void DefaultColorsForCutFile(UserPreferences& p) { InitDefaultGraphColors(p); }

// Preferences layout: two header lines, Preferences 0 to 19, three text lines, the colour-table
// switch, the colour table, then Preferences 20 to 39.
std::vector<FileItem<UserPreferences>> BuildPreferencesItems() {
    using K = ItemKind;
    using P = UserPreferences;
    ItemList<P> list;
    for (int i = 0; i <= 1; ++i)
        list.Add(Indexed("PrintHeaderLines", i), K::Line, [i](P& p) -> ItemRef { return &p.PrintHeaderLines[i]; });
    for (int i = 0; i <= 19; ++i)
        list.Add(Indexed("Preferences", i), K::Integer, [i](P& p) -> ItemRef { return &p.Preferences[i]; });
    list.Add("GainDiveText", K::Line, [](P& p) -> ItemRef { return &p.GainDiveText; });
    list.Add("SuspensionFolderName", K::Line, [](P& p) -> ItemRef { return &p.SuspensionFolderName; });
    list.Add("AlternateDataFolder", K::Line, [](P& p) -> ItemRef { return &p.AlternateDataFolder; });
    list.Add("UseGraphColorTable", K::Integer, [](P& p) -> ItemRef { return &p.UseGraphColorTable; });
    // A file that ends inside the colour table gives the whole table its defaults.
    for (int c = 1; c <= kGraphColorColumns; ++c) {
        // The table is filed column by column: every line k of column 1, then column 2, and so on.
        // Names read like "GraphColorTable(2, 5)".
        for (int k = 1; k <= kGraphColorLinesFiled; ++k) {
            list.Add("GraphColorTable(" + std::to_string(c) + ", " + std::to_string(k) + ")", K::Integer,
                     [c, k](P& p) -> ItemRef { return &p.GraphColorTable(c, k); });
            // Only the colour-table items get this hook. A file cut off inside the table resets
            // the whole table, while a cut inside Preferences 20 to 39 after it does not.
            list.Last().onCut = &DefaultColorsForCutFile;
        }
    }
    // The second half of Preferences follows the colour table, so its lines move whenever the
    // table's size changes.
    for (int i = 20; i <= 39; ++i)
        list.Add(Indexed("Preferences", i), K::Integer, [i](P& p) -> ItemRef { return &p.Preferences[i]; });
    return list.Take();
}

}  // namespace

const std::vector<FileItem<Model>>& SettingsFileItems() {
    // A function-local static is built on the first call, and its initialisation runs once even
    // with concurrent callers. Later calls return the same vector.
    static const std::vector<FileItem<Model>> items = BuildSettingsItems();
    return items;
}

const std::vector<FileItem<UserPreferences>>& PreferencesFileItems() {
    // Built once on first use, like the settings list, and shared by every reader and writer of
    // the preferences file.
    static const std::vector<FileItem<UserPreferences>> items = BuildPreferencesItems();
    return items;
}

}  // namespace kv
