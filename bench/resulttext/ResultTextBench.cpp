// Result text for a mixed corpus of decoded measurements: how many lines per
// second the builder writes, how many the interpreter reads, and the whole road
// of a document load (decode, then build).
//
// Run: build-*/bench/resulttext/resulttext_bench
// Each benchmark reports "lines/s" besides its time per pass over the corpus.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "results/ResultDecoder.h"
#include "results/text/BuildResultText.h"
#include "results/text/ResultMarkup.h"

namespace {

using namespace quendral;

// One record of most families, weighted roughly as documents hold them: many
// loop, RCD and insulation tests, a few schedules, curves and power records.
const std::vector<std::string>& Corpus() {
    // On the first call the weighted list is expanded into 71 records, each repeated weight times;
    // the static keeps that same vector for every benchmark.
    static const std::vector<std::string> records = [] {
        const std::vector<std::pair<std::string, int>> weighted = {
            {"F;1;0;0;1;0;0;230;229;1;50;", 6},
            {"F;2;3;1;500;1;10;20;30;501;502;503;2;", 8},
            {"F;3;1;0;2;0.5;0.49;0.51;3;;0.1;2;", 6},
            {"F;4;0;0;B;16;0.4;80;0.5;460;0.4;0.2;;1;", 8},
            {"F;5;0;0;1;B;16;0.4;80;1;2;3;4;", 8},
            {"F;6;2;0;1;30m;AC;50;20m;21m;22m;23m;24m;25m;1;26m;27m;", 8},
            {"F;54;2;0;30;A;50;21m;1.2;28m;9.8;", 4},
            {"F;55;8;0;500;1M;20M;505;1.3;", 4},
            {"F;108;2;0;10;3.5;1;", 3},
            {"F;16;0;0;12321;", 2},
            {"F;17;3;0;1;2;0.5;0.49;0.51;1;", 2},
            {"F;18;0;0;4;500;1;10;20;501;502;3;", 2},
            {"F;21;0;0;1;3;1.5;2.5;16;1;0.8;", 2},
            {"F;22;0;0;1120120;1;", 2},
            {"F;25;4;0;1;2;3;4;5;2;6;", 1},
            {"F;63;0;1;1;2;3;4;5;6;7;", 1},
            {"F;65;3;0;2.1;10;3;230;5;3;125m;3.5m;1m;", 1},
            {"F;66;5;0;37;36;8.8;8.5;30;29;8.2;8;246;232;1;1;1000;25;PV1;250;1;45;30;8.3;8.9;"
             "37.5;0.005;-0.12;-0.4;0.3;2;1;1;500;10;2;3;0;15;30;8.9;8;0;0;16;31;9;8.1;0;0;0.12k;"
             "0.24k;0;0.13k;0.25k;",
             1},
            {"F;201;1;2;5kV;50;12:00;01.01.2024;", 1},
            {"F;301;1.2mA;x;5kV;3mA;5kV;", 1},
        };
        std::vector<std::string> out;
        for (const auto& [record, weight] : weighted)
            for (int i = 0; i < weight; ++i)
                out.push_back(record);
        return out;
    }();
    return records;
}

// Keeps each record's decoded result together with its own curve item, because the text context is
// given both.
struct TDecoded {
    TResultsData Results;
    TGraphData_Solar Curve;
};

const std::vector<TDecoded>& DecodedCorpus() {
    // Decodes each corpus record once into fresh objects, with layout version 0 and market "EU".
    // Because the result is static, after the first call the text benchmarks no longer pay for
    // decoding.
    static const std::vector<TDecoded> decoded = [] {
        const BracedKeyTexts texts;
        std::vector<TDecoded> out;
        for (const std::string& record : Corpus()) {
            TDecoded d;
            DecodeResultRecord(record, 0, "EU", texts, d.Results, &d.Curve);
            out.push_back(std::move(d));
        }
        return out;
    }();
    return decoded;
}

void BM_BuildResultText(benchmark::State& state) {
    const BracedKeyTexts texts;
    const FixedWidthWrapper wrapper(60);
    std::vector<std::string> lines;
    std::int64_t count = 0;
    for (auto _ : state) {
        for (const TDecoded& d : DecodedCorpus()) {
            // Cleared for each record, so lines.size() counts only that record's lines.
            lines.clear();
            const TResultTextContext context{texts, wrapper, "EU", 1, &d.Curve};
            BuildResultText(d.Results, context, lines);
            count += static_cast<std::int64_t>(lines.size());
        }
        benchmark::DoNotOptimize(lines.data());
    }
    // kIsRate divides the total line count by the elapsed time, giving lines per second over all
    // iterations.
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildResultText);

void BM_DecodeAndBuild(benchmark::State& state) {
    const BracedKeyTexts texts;
    const FixedWidthWrapper wrapper(60);
    // One results object and one curve object are reused for every record, and DecodeResultRecord
    // writes into them before each build.
    TResultsData results;
    TGraphData_Solar curve;
    std::vector<std::string> lines;
    std::int64_t count = 0;
    for (auto _ : state) {
        for (const std::string& record : Corpus()) {
            lines.clear();
            DecodeResultRecord(record, 0, "EU", texts, results, &curve);
            const TResultTextContext context{texts, wrapper, "EU", 1, &curve};
            BuildResultText(results, context, lines);
            count += static_cast<std::int64_t>(lines.size());
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeAndBuild);

void BM_InterpretLines(benchmark::State& state) {
    const BracedKeyTexts texts;
    const NumberedTexts numbered(texts);
    const FixedWidthWrapper wrapper(60);
    std::vector<std::string> lines;
    // The lines are built once, before the timed loop, and lines is not cleared between records
    // here, so only ParseResultText is timed, over whatever BuildResultText has left in the
    // vector.
    for (const TDecoded& d : DecodedCorpus()) {
        const TResultTextContext context{texts, wrapper, "EU", 1, &d.Curve};
        BuildResultText(d.Results, context, lines);
    }
    std::int64_t count = 0;
    for (auto _ : state) {
        for (const std::string& line : lines) {
            TParsedResultLine parsed = ParseResultText(line, MarkupMode::Write, texts, numbered);
            benchmark::DoNotOptimize(parsed.Segments.data());
        }
        // Added once per pass, after every line of that pass has been parsed.
        count += static_cast<std::int64_t>(lines.size());
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InterpretLines);

}  // namespace

BENCHMARK_MAIN();
