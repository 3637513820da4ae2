/*
 * Reads the two graph-string formats into TGraphData, with the helpers they share: field
 * splitting, strict digit and date readers, numbers with a multiplier letter, "mm:ss" times and
 * the day-count date encoding. Both parsers read the date in field 1 first. When the date fails,
 * they reset the whole graph and return false; otherwise they overwrite only the fields they can
 * read and rebuild the point list. ResistanceDisplayScale then uses those points and the axis
 * limits to choose a display prefix.
 */
#include "document/GraphString.h"

#include <algorithm>
#include <vector>

#include "model/Functions.h"

namespace quendral {

namespace {

// The fields of a ";"-ended list; a last piece without its ";" counts too
// when it is not empty.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t semi = text.find(';', start);
        // "a;;b" gives "a", "" and "b", while "a;b;" gives only "a" and "b". The loop stops when
        // start reaches the end, so the result never ends in an empty field.
        if (semi == std::string_view::npos) {
            fields.push_back(text.substr(start));
            break;
        }
        fields.push_back(text.substr(start, semi - start));
        start = semi + 1;
    }
    return fields;
}

// Digits only, no sign, no blanks.
bool DigitsValue(std::string_view text, int& value) {
    // Nine digits at most keep v within int: 999999999 fits below 2^31.
    if (text.empty() || text.size() > 9) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = v;
    return true;
}

// Turns StrToFloatAnySep's ConversionError into false, so a bad field keeps its old value instead
// of stopping the parse.
bool TryFloat(std::string_view text, double& value) {
    try {
        value = StrToFloatAnySep(text);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

// Any code other than "1" or "2", an empty one included, leaves the scale as it was.
void ApplyScale(std::string_view code, std::string& scale) {
    if (code == "1")
        scale = "LIN";
    else if (code == "2")
        scale = "LOG";
}

// Counts days from 1 January 1970, which gives 0. The year is taken to start in March, so the leap
// day falls at the end of it; each 400-year era has 146097 days. Only the difference of two
// results is used here.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March: March gives (0 + 2) / 5 = 0, and January gives (1530 +
    // 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Date "dd.mm.yyyy hh:mm:ss" of the insulation tester.
bool ReadTesterDate(std::string_view text, double& value) {
    // The separators must stand at fixed positions, so each part has exactly its width: two digits
    // for day, month, hour, minute and second, and four for the year.
    if (text.size() != 19 || text[2] != '.' || text[5] != '.' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return false;
    int d, mo, y, h, mi, s;
    return DigitsValue(text.substr(0, 2), d) && DigitsValue(text.substr(3, 2), mo) &&
           DigitsValue(text.substr(6, 4), y) && DigitsValue(text.substr(11, 2), h) &&
           DigitsValue(text.substr(14, 2), mi) && DigitsValue(text.substr(17, 2), s) &&
           EncodeDateTime(y, mo, d, h, mi, s, value);
}

// Date "yymmddhhmmss" of the general format, in the years 2000 to 2099.
bool ReadGeneralDate(std::string_view text, double& value) {
    // Two-digit year yy becomes 2000 + yy; there is no separator, only twelve digits.
    if (text.size() != 12) return false;
    int y, mo, d, h, mi, s;
    return DigitsValue(text.substr(0, 2), y) && DigitsValue(text.substr(2, 2), mo) &&
           DigitsValue(text.substr(4, 2), d) && DigitsValue(text.substr(6, 2), h) &&
           DigitsValue(text.substr(8, 2), mi) && DigitsValue(text.substr(10, 2), s) &&
           EncodeDateTime(2000 + y, mo, d, h, mi, s, value);
}

}  // namespace

bool EncodeDateTime(int year, int month, int day, int hour, int minute, int second, double& value) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The upper limit of day is checked only once the month, and with it the number of days in
    // that month, is known.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int monthDays = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day > monthDays || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        return false;
    // The difference from the epoch day gives whole days: the epoch day itself gives 0, and the
    // day two days later gives 2.
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
        DaysFromCivil(1899, 12, 30);
    // The time becomes the fraction of a day. For example, 18:00:00 is 64800 / 86400 = 0.75, and
    // noon two days after the epoch gives 2.5.
    value = static_cast<double>(days) + (hour * 3600 + minute * 60 + second) / 86400.0;
    return true;
}

bool IsInsulationTesterGraph(std::string_view firstRecord) {
    // A record shorter than 8 characters gives a shorter head, which matches none of the three.
    const std::string_view head = firstRecord.substr(0, 8);
    return head == "F;202;2;" || head == "F;204;2;" || head == "F;206;2;";
}

double PrefixedValueToFloat(std::string_view text) {
    std::string s(text);
    double factor = 1;
    static constexpr struct {
        char letter;
        double factor;
    } kPrefixes[] = {{'k', 1e3}, {'M', 1e6}, {'G', 1e9}, {'T', 1e12}};
    // Only the first letter found is removed, searching in the order k, M, G, T. The rest must
    // read as a number through StrToFloatAnySep; otherwise the result is 0.
    for (const auto& p : kPrefixes) {
        const std::size_t at = s.find(p.letter);
        if (at != std::string::npos) {
            s.erase(at, 1);
            factor = p.factor;
            break;
        }
    }
    double value = 0;
    return TryFloat(s, value) ? value * factor : 0;
}

double MinSecToSeconds(std::string_view text) {
    std::int32_t minutes = 0, seconds = 0;
    if (!TryStrToInt(text.substr(0, 2), minutes)) minutes = 0;
    // Without the size test, substr(3) would throw on a text shorter than 3 characters. "02:30"
    // gives 2 * 60 + 30 = 150.
    if (text.size() < 4 || !TryStrToInt(text.substr(3, 2), seconds)) seconds = 0;
    return static_cast<double>(minutes) * 60 + seconds;
}

std::string SecondsToHMS(std::int32_t seconds) {
    // 3725 gives "01:02:05", and 360000 gives "100:00:00"; a negative value shows as "00:00:00".
    if (seconds < 0) seconds = 0;
    auto two = [](std::int32_t v) {
        std::string s = std::to_string(v);
        return v < 10 ? "0" + s : s;
    };
    return two(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

// Field layout: 0 mode, 1 date, 2 to 4 maximum, minimum and limit of R, 5 R scale, 6 to 8 for U, 9
// U scale, 10 to 12 end, start and third of T, 13 T scale, 14 point count. From 15 on come triples
// of R, U and T.
bool ParseGraphString_TO(std::string_view graphString, TGraphData& graph) {
    // An empty string leaves the graph untouched and only reports whether it already had points.
    if (graphString.empty()) return !graph.Points.empty();
    const auto f = SplitFields(graphString);
    double start = 0;
    if (f.size() < 2 || !ReadTesterDate(f[1], start)) {
        graph = TGraphData{};
        return false;
    }
    auto field = [&](std::size_t i) { return i < f.size() ? f[i] : std::string_view{}; };
    std::int32_t mode = 0;
    if (TryStrToInt(field(0), mode)) graph.Mode = mode;
    graph.StartTime = start;
    if (f.size() > 2) graph.RMax = PrefixedValueToFloat(f[2]);
    if (f.size() > 3) graph.RMin = PrefixedValueToFloat(f[3]);
    if (f.size() > 4) graph.RLimit = PrefixedValueToFloat(f[4]);
    ApplyScale(field(5), graph.RScale);
    if (f.size() > 6) graph.UMax = PrefixedValueToFloat(f[6]);
    if (f.size() > 7) graph.UMin = PrefixedValueToFloat(f[7]);
    if (f.size() > 8) graph.UThird = PrefixedValueToFloat(f[8]);
    ApplyScale(field(9), graph.UScale);
    if (f.size() > 10) graph.TEnd = MinSecToSeconds(f[10]);
    if (f.size() > 11) graph.TStart = MinSecToSeconds(f[11]);
    if (f.size() > 12) graph.TThird = MinSecToSeconds(f[12]);
    ApplyScale(field(13), graph.TScale);

    std::int32_t count = 0;
    if (!TryStrToInt(field(14), count) || count < 0) count = 0;
    // Only complete triples count. With 22 fields, (22 - 15) / 3 = 2 points are present, so a
    // count of 5 reads 2 points.
    const std::size_t present = f.size() > 15 ? (f.size() - 15) / 3 : 0;
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), present);
    graph.Points.assign(n, TGraphPoint{});
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view r = f[15 + 3 * i];
        TGraphPoint& p = graph.Points[i];
        // A reading above the range arrives as ">" and its limit.
        p.R = !r.empty() && r.front() == '>' ? graph.RLimit : PrefixedValueToFloat(r);
        p.U = PrefixedValueToFloat(f[16 + 3 * i]);
        p.T = MinSecToSeconds(f[17 + 3 * i]);
    }
    return !graph.Points.empty();
}

// Sections end at the character 20: the first is the header (fields as in the tester format up to
// 13), the second is skipped, and each one after that is a point "R;U;T". Text after the last 20
// is not read.
bool ParseGraphString(std::string_view graphString, TGraphData& graph) {
    if (graphString.empty()) return !graph.Points.empty();
    const std::size_t headerEnd = graphString.find('\x14');
    const auto h = SplitFields(graphString.substr(0, headerEnd));
    double start = 0;
    if (h.size() < 2 || !ReadGeneralDate(h[1], start)) {
        graph = TGraphData{};
        return false;
    }
    auto number = [&](std::size_t i, double& target) {
        double v;
        if (i < h.size() && TryFloat(h[i], v)) target = v;
    };
    std::int32_t mode = 0;
    // h[0] exists here, since the date test above needs at least two fields.
    if (TryStrToInt(h[0], mode)) graph.Mode = mode;
    graph.StartTime = start;
    number(2, graph.RMax);
    number(3, graph.RMin);
    number(4, graph.RLimit);
    if (h.size() > 5) ApplyScale(h[5], graph.RScale);
    number(6, graph.UMax);
    number(7, graph.UMin);
    number(8, graph.UThird);
    if (h.size() > 9) ApplyScale(h[9], graph.UScale);
    number(10, graph.TEnd);
    number(11, graph.TStart);
    number(12, graph.TThird);
    if (h.size() > 13) ApplyScale(h[13], graph.TScale);

    graph.Points.clear();
    // Without a 20 there is only a header: its fields are kept, but the graph has no points and
    // false is returned.
    if (headerEnd == std::string_view::npos) return false;
    const std::size_t skippedEnd = graphString.find('\x14', headerEnd + 1);
    if (skippedEnd == std::string_view::npos) return false;
    std::size_t start_ = skippedEnd + 1;
    for (std::size_t end; (end = graphString.find('\x14', start_)) != std::string_view::npos;
         start_ = end + 1) {
        const auto p = SplitFields(graphString.substr(start_, end - start_));
        TGraphPoint point;
        double v;
        if (p.size() > 0 && TryFloat(p[0], v)) point.R = v;
        if (p.size() > 1 && TryFloat(p[1], v)) point.U = v;
        if (p.size() > 2 && TryFloat(p[2], v)) point.T = v;
        // A point is appended even when its fields cannot be read; those coordinates then stay 0.
        graph.Points.push_back(point);
    }
    return !graph.Points.empty();
}

// Averages the R of the points that are not above 1e36. When no point counts but there are at
// least two points, it uses the middle of RMin and RMax; otherwise it keeps scale 1 with no
// prefix.
ResistanceScale ResistanceDisplayScale(const TGraphData& graph) {
    double sum = 0;
    std::size_t counted = 0;
    for (const auto& p : graph.Points)
        if (p.R <= 1e36) {
            sum += static_cast<double>(p.R);
            ++counted;
        }
    ResistanceScale result;
    double average = 0;
    if (counted > 0)
        average = sum / static_cast<double>(counted);
    else if (graph.Points.size() >= 2)
        average = graph.RMin + (graph.RMax - graph.RMin) / 2;
    else
        return result;

    // The limits are strict: an average of exactly 1e6 gets "k". An average of 5e7 gets "M" and
    // scale 1e-6.
    if (average > 1e9)
        result = {1e-9, "G"};
    else if (average > 1e6)
        result = {1e-6, "M"};
    else if (average > 1e3)
        result = {1e-3, "k"};
    // A prefix whose axis maximum would stay below 1 is one step too large.
    if (!result.prefix.empty() && result.scale * graph.RMax <= 1) {
        // Steps down once only. With "M" and RMax 8e5, 1e-6 * 8e5 = 0.8 is at most 1, so the
        // result becomes "k" with scale 1e-3.
        result.scale *= 1000;
        result.prefix = result.prefix == "G" ? "M" : result.prefix == "M" ? "k" : "";
    }
    return result;
}

}  // namespace quendral
