/*
 * Decides whether one output's edited fields may be written and turns them into sensor values.
 * CheckWrite receives a WriteContext built from the block read just before it and runs its checks
 * in a fixed order, stopping at the first failure; on a pass its accepted settings go to
 * SettingsToRaw to become counts. WriteMessageText and RefusedValueText turn the results into
 * display messages, naming the points by the output's stored mode.
 */
#include "session/core/write_check.h"

#include "session/core/parse_number.h"
#include "session/core/pressure.h"
#include "session/core/sensor_identity.h"
#include "session/core/switch_block.h"

#include <charconv>
#include <cmath>

namespace {

bool InRange(double v, double lo, double hi)
{
    // Inclusive at both ends; a NaN value fails both comparisons and so counts as out of range.
    return v >= lo && v <= hi;
}

// The two point names of the messages, by the switching function held for
// the output: "Fenster High/Low" or "Schaltpunkt/Rückschaltpunkt".
MessagePiece PointNameA(bool window)
{
    return Str(window ? 5590 : 5570);
}

MessagePiece PointNameB(bool window)
{
    return Str(window ? 5600 : 5580);
}

} // namespace

Message WriteMessageText(const WriteMessage& m)
{
    const MessagePiece a = PointNameA(m.windowNames);
    const MessagePiece b = PointNameB(m.windowNames);
    switch (m.id) {
    case WriteMessageId::FillAllFields: return {Str(5390)};
    case WriteMessageId::ReadFailed: return {Str(5230), Product(), Lit(".")};
    case WriteMessageId::OutputUnavailable: return {Str(5640), Str(5560)};
    case WriteMessageId::NotNumeric: return {Lit(m.fieldText), Str(5540), Product(), Str(5401)};
    case WriteMessageId::OutOfRange: return {a, Lit("/"), b, Str(5400), Product(), Str(5401)};
    case WriteMessageId::SwitchBelowReset: return {a, Str(5510), b, Str(5511), Product(), Str(5401)};
    case WriteMessageId::DistanceTooSmall:
        return {Str(5410), a, Lit(" - "), b, Str(5411), Product(), Str(5401)};
    case WriteMessageId::DelayOutOfRange: return {Str(5420), Product(), Str(5401)};
    case WriteMessageId::InvalidMode: return {Str(5370)};
    case WriteMessageId::WriteFailed: return {Str(5430), Product(), Lit(".")};
    case WriteMessageId::ChecksumFailed: return {Str(5440)};
    }
    // Reached only for an id outside the enumeration, giving an empty message.
    return {};
}

std::string ExactNumberText(double v)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // The shortest round-trip form from to_chars, independent of locale; an empty string if the
    // 64-byte buffer is too small.
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

Message RefusedValueText(const RefusedValue& r, OutputIndex o, bool windowNames, int decimals,
                         const std::string& unit)
{
    const bool point = r.field == WriteField::SwitchPoint || r.field == WriteField::ResetPoint;
    // Preset so that name always holds a text before the switch picks the field's own.
    MessagePiece name = Str(5762);
    switch (r.field) {
    case WriteField::SwitchPoint: name = PointNameA(windowNames); break;
    case WriteField::ResetPoint: name = PointNameB(windowNames); break;
    case WriteField::SwitchDelay: name = Str(5762); break;
    case WriteField::ResetDelay: name = Str(5763); break;
    }
    // Points carry the displayed unit and have their limits rounded to the range's decimals;
    // delays carry "ms" and show their limits in full, so a delay of 70000 shows as "70000 ms"
    // with limits "0" and kMaxDelayMs written out.
    const std::string suffix = " " + (point ? unit : std::string("ms"));
    const auto limit = [&](double v) { return point ? FormatPressure(v, decimals) : ExactNumberText(v); };
    return {Str(5730), Lit(std::to_string(o.Number())), Lit(", "), name, Lit(": "),
            Lit(ExactNumberText(r.value) + suffix), Str(5760), Lit(limit(r.min)), Str(5761),
            Lit(limit(r.max) + suffix + ".")};
}

bool AllFieldsFilled(const WriteFields& f)
{
    // Checks only for empty text; modeEntry is left to CheckWrite.
    return !f.setpoint.empty() && !f.resetpoint.empty() && !f.setDelay.empty()
           && !f.resetDelay.empty() && !f.modeText.empty();
}

WriteCheckResult CheckWrite(const WriteFields& fields, const WriteContext& ctx)
{
    WriteCheckResult r;
    // Appends one message and returns a copy of the result, keeping any refused value set just
    // before.
    auto stop = [&r](WriteMessageId id, std::string text = {}, bool names = false) {
        r.messages.push_back(WriteMessage{id, std::move(text), names});
        return r;
    };
    // The point names follow the mode held for the output, not the list.
    const bool names = IsWindowMode(ctx.storedMode);

    // Availability: both reasons are reported, one message each.
    if (ctx.justRead.mode == 0xFF)
        r.messages.push_back(WriteMessage{WriteMessageId::OutputUnavailable, {}, false});
    if (!DeviceHasOutput(ctx.deviceType, ctx.output))
        r.messages.push_back(WriteMessage{WriteMessageId::OutputUnavailable, {}, false});
    // Any availability failure ends the checks before a field is parsed.
    if (!r.messages.empty())
        return r;

    double sp = 0.0;
    double rp = 0.0;
    if (ParseNumber(fields.setpoint, sp, true) != 0)
        return stop(WriteMessageId::NotNumeric, fields.setpoint);
    if (ParseNumber(fields.resetpoint, rp, true) != 0)
        return stop(WriteMessageId::NotNumeric, fields.resetpoint);
    // When both points lie outside the range, the switch point is the one reported.
    if (!InRange(sp, ctx.rangeMin, ctx.rangeMax) || !InRange(rp, ctx.rangeMin, ctx.rangeMax)) {
        const bool switchOut = !InRange(sp, ctx.rangeMin, ctx.rangeMax);
        r.refused = RefusedValue{switchOut ? WriteField::SwitchPoint : WriteField::ResetPoint, switchOut ? sp : rp,
                                 ctx.rangeMin, ctx.rangeMax};
        return stop(WriteMessageId::OutOfRange, {}, names);
    }

    const auto cSP = PressureToCounts(sp, ctx.rangeMin, ctx.rangeMax, ctx.rawMin, ctx.rawMax);
    const auto cRP = PressureToCounts(rp, ctx.rangeMin, ctx.rangeMax, ctx.rawMin, ctx.rawMax);
    // A range without width cannot be mapped to counts; no value fits it.
    if (!cSP || !cRP)
        return stop(WriteMessageId::OutOfRange, {}, names);
    // Computed signed, so a reset point above the switch point gives a negative distance instead
    // of wrapping; with counts 500 and 480 the distance is 20, and a minDistance of 25 refuses it
    // as too small.
    const long long distance = static_cast<long long>(*cSP) - *cRP;
    if (distance < 0)
        return stop(WriteMessageId::SwitchBelowReset, {}, names);
    if (distance < ctx.justRead.minDistance)
        return stop(WriteMessageId::DistanceTooSmall, {}, names);

    double ds = 0.0;
    double dr = 0.0;
    if (ParseNumber(fields.setDelay, ds, false) != 0)
        return stop(WriteMessageId::NotNumeric, fields.setDelay);
    // Each delay is parsed and limited before the next one, so a bad reset delay is reported only
    // once the switch delay passes.
    if (ds > kMaxDelayMs) {
        r.refused = RefusedValue{WriteField::SwitchDelay, ds, 0.0, kMaxDelayMs};
        return stop(WriteMessageId::DelayOutOfRange);
    }
    if (ParseNumber(fields.resetDelay, dr, false) != 0)
        return stop(WriteMessageId::NotNumeric, fields.resetDelay);
    if (dr > kMaxDelayMs) {
        r.refused = RefusedValue{WriteField::ResetDelay, dr, 0.0, kMaxDelayMs};
        return stop(WriteMessageId::DelayOutOfRange);
    }

    // Checked last, so an empty mode entry is reported only after all numbers pass; entries 1 to 4
    // become modes 0 to 3.
    if (fields.modeEntry < 1 || fields.modeEntry > 4)
        return stop(WriteMessageId::InvalidMode);

    r.accepted.mode = static_cast<std::uint8_t>(fields.modeEntry - 1);
    r.accepted.switchPoint = sp;
    r.accepted.resetPoint = rp;
    // Fractions are dropped: 12.9 ms is stored as 12.
    r.accepted.switchDelay = static_cast<std::uint16_t>(std::trunc(ds));
    r.accepted.resetDelay = static_cast<std::uint16_t>(std::trunc(dr));
    return r;
}

void SettingsToRaw(const SwitchSettings& s, double rangeMin, double rangeMax,
                   std::uint16_t rawMin, std::uint16_t rawMax, RawSwitchSettings& raw)
{
    // Mode and delays are copied as they are; only the points depend on the range.
    raw.mode = s.mode;
    if (InRange(s.switchPoint, rangeMin, rangeMax) && InRange(s.resetPoint, rangeMin, rangeMax)) {
        const auto cSP = PressureToCounts(s.switchPoint, rangeMin, rangeMax, rawMin, rawMax);
        const auto cRP = PressureToCounts(s.resetPoint, rangeMin, rangeMax, rawMin, rawMax);
        // Without a result for both points, as on a zero-width range, the image keeps its previous
        // counts.
        if (cSP && cRP) {
            raw.switchPoint = static_cast<std::uint16_t>(*cSP);
            raw.resetPoint = static_cast<std::uint16_t>(*cRP);
        }
    }
    raw.switchDelay = s.switchDelay;
    raw.resetDelay = s.resetDelay;
}
