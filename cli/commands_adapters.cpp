// zorm42 list: the FTDI adapters attached, with the driver layers that see
// them, so a station with several can pick one with --adapter-serial.
#include "cli/cli_context.h"

#include "adapter/adapter_list.h"
#include "cli/exit_codes.h"
#include "i18n/string_table.h"

#include <QJsonArray>

namespace {

// One attached adapter after merging, with the names of the driver layers that reported it.
struct Row {
    ListedAdapter adapter;
    QStringList layers;
};

// One row per adapter, however many layers see it; an adapter is in use
// when any layer says so.
std::vector<Row> Merge(const AdapterProvider& provider)
{
    // Adapters are matched on serial and description together, so the same serial with a different
    // description makes a separate row. Layer names keep the order of provider.layers, and a null
    // layer contributes an empty name.
    std::vector<Row> rows;
    for (const auto& layer : provider.layers) {
        const QString name = QString::fromStdString(layer ? layer->providerName : std::string());
        for (const ListedAdapter& a : ListAdapters(layer.get())) {
            auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
                return r.adapter.serial == a.serial && r.adapter.description == a.description;
            });
            if (it == rows.end()) {
                rows.push_back({a, {name}});
                continue;
            }
            // One layer reporting the adapter in use is enough to mark the merged row in use.
            it->adapter.inUse = it->adapter.inUse || a.inUse;
            if (!it->layers.contains(name))
                it->layers << name;
        }
    }
    return rows;
}

} // namespace

int RunList(CliContext& ctx)
{
    // Without a provider there are no rows, and the output is the single no-adapters line.
    const std::vector<Row> rows = ctx.provider ? Merge(*ctx.provider) : std::vector<Row>{};
    QJsonArray adapters;
    // The first row holds the column headers; it counts toward the column widths but never appears
    // in the JSON.
    std::vector<QStringList> cells{{LoadStr(5834), LoadStr(5821), LoadStr(5835), LoadStr(5836)}};
    for (const Row& r : rows) {
        const QString description = QString::fromStdString(r.adapter.description);
        const QString serial = QString::fromStdString(r.adapter.serial);
        adapters.append(QJsonObject{{QStringLiteral("description"), description},
                                    {QStringLiteral("serial"), serial},
                                    {QStringLiteral("layers"), QJsonArray::fromStringList(r.layers)},
                                    {QStringLiteral("inUse"), r.adapter.inUse}});
        cells.push_back({description.isEmpty() ? QStringLiteral("-") : description,
                         serial.isEmpty() ? QStringLiteral("-") : serial, r.layers.join(QStringLiteral(", ")),
                         LoadStr(r.adapter.inUse ? 5838 : 5837)});
    }
    QStringList lines;
    if (rows.empty()) {
        lines << LoadStr(5839);
    } else {
        // Each of the first three columns is padded to its widest cell plus two spaces, and the
        // last column is left unpadded. For example, a widest description of 10 characters makes
        // that column 12 wide.
        std::vector<qsizetype> widths(4, 0);
        for (const QStringList& c : cells)
            for (int i = 0; i < 4; ++i)
                widths[i] = std::max(widths[i], c[i].size());
        for (const QStringList& c : cells) {
            QString line;
            for (int i = 0; i < 4; ++i)
                line += i < 3 ? c[i].leftJustified(widths[i] + 2) : c[i];
            lines << line;
        }
    }
    ctx.printer.Result(QJsonObject{{QStringLiteral("adapters"), adapters}}, lines);
    return kExitOk;
}
