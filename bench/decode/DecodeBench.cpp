// How many raw measurement records per second the decoder handles, over a
// corpus that mixes the record families in about the proportions of a
// downloaded installation (many voltage, loop, RCD and insulation records, a
// few PV curves and harmonic records). Reported as items_per_second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/LanguageTexts.h"
#include "results/ResultDecoder.h"

namespace {

// Builds one record with four leading fields, ten values of the form 1i.5, a fixed run of fields,
// the point count and then six blocks of that many values (block b, point i gives i*3+b followed
// by ".25"). CurveRecord(100) carries 600 values and CurveRecord(20) carries 120; each record ends
// with "!ABCD".
std::string CurveRecord(int points) {
    std::string rec = "F;66;5;0;";
    for (int i = 0; i < 10; ++i)
        rec += "1" + std::to_string(i) + ".5;";
    rec += "1;1;800;25;Module;300;1;45;30;9;9.5;38;0.05m;-0.3;-0.4;0.3;A;B;1;100;20;2;";
    rec += std::to_string(points) + ";";
    for (int block = 0; block < 6; ++block)
        for (int i = 0; i < points; ++i)
            rec += std::to_string(i * 3 + block) + ".25;";
    return rec + "!ABCD";
}

// Writes the count, then twice that many values with an "m" suffix, so HarmonicRecord(40) carries
// 80 values; unlike CurveRecord, it has no trailing "!" part.
std::string HarmonicRecord(int count) {
    std::string rec = "F;65;3;0;3.1;12.5;" + std::to_string(count) + ";";
    for (int i = 0; i < 2 * count; ++i)
        rec += std::to_string(i) + ".5m;";
    return rec;
}

std::vector<std::string> Corpus() {
    std::vector<std::string> corpus;
    const std::vector<std::string> common = {
        "F;1;0;0;1;0;0;230;229;1;50;!1A2B",
        "F;101;0;0;2;0;0;231;130;101;49.9;",
        "F;2;0;0;500;1M;>999M;512;1;",
        "F;102;3;1;500;1;10M;20M;30M;501;502;503;2;",
        "F;3;1;0;2;0.5;0.49;0.51;3;;0.1;2;",
        "F;4;0;0;B;16A;0.4s;80;0.5k;460;0.4;0.2;;1;;;;;",
        "F;5;0;0;1;B;16A;0.4s;80;0.8;290;0.7;0.2;;1;2;50;;",
        "F;6;2;0;1;30m;AC;50;10m;11m;12m;13m;14m;15m;3;16m;17m;",
        "F;54;3;0;30m;A;50;1m;2m;3m;4m;5m;6m;7m;8m;9m;10m;11;12;13;",
        "F;8;1;0;10;3.5;3.4;1k;2k;1;",
        "F;16;0;0;1111211;",
        "F;22;0;1;112011;3;",
        "F;55;18;2;1000;-;3M;1010;60;2.1;900k;",
        "F;57;0;0;x;10;3.5;1k;2k;",
        "F;201;1;0;5kV;50;12:00;01.01.2024;",
        "F;301;1.2mA;x;5kV;3mA;5kV;",
    };
    // Twenty copies of the 16 short records plus the four long ones below give 324 records per
    // pass, so the long records stay rare.
    for (int repeat = 0; repeat < 20; ++repeat)
        corpus.insert(corpus.end(), common.begin(), common.end());
    corpus.push_back(CurveRecord(100));
    corpus.push_back(CurveRecord(20));
    corpus.push_back(HarmonicRecord(40));
    corpus.push_back(
        "F;67;1;0;230;231;5;6;30;31;50;120;10;1;2;3;1;4;2;5;6;0.9;1;0.95;2;0.8;0.85;"
        "1;2;3;4;5;6;7;8;9;10;11;12;");
    return corpus;
}

void BM_DecodeMixedCorpus(benchmark::State& state) {
    const std::vector<std::string> corpus = Corpus();
    const quendral::BracedKeyTexts texts;
    quendral::TResultsData results;
    quendral::TGraphData_Solar curve;
    // results and curve are created once, so each decode writes into objects still holding the
    // previous record's result.
    for (auto _ : state) {
        for (const std::string& rec : corpus) {
            const auto out = quendral::DecodeResultRecord(rec, 3, "EU", texts, results, &curve);
            benchmark::DoNotOptimize(out);
        }
        // Makes the writes into results and curve count as observable, so the compiler cannot drop
        // a pass's decode work.
        benchmark::ClobberMemory();
    }
    // Each iteration decodes the whole corpus, so items processed are iterations times 324.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corpus.size()));
}
BENCHMARK(BM_DecodeMixedCorpus);

// The common case on its own: one short record after another.
void BM_DecodeShortRecord(benchmark::State& state) {
    const quendral::BracedKeyTexts texts;
    quendral::TResultsData results;
    for (auto _ : state) {
        // Passes layout version 0, an empty market and no curve item.
        const auto out =
            quendral::DecodeResultRecord("F;1;0;0;1;0;0;230;229;1;50;", 0, "", texts, results);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeShortRecord);

}  // namespace

BENCHMARK_MAIN();
