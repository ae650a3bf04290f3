// SPDX-License-Identifier: MIT
// Reading and writing settings files: the ordinary ~50-line file of every start and close, and a
// 10 MB file full of hand-made sections that must still load and save quickly.
#include "settings/ini_file.h"
#include "settings/value_forms.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <fstream>

using namespace wendimore;

namespace {

// Measures loading, rewriting and serializing settings, in memory and on disk. One routine
// rewrites the program's own sections; it both generates the input and serves as the work done in
// the save benchmarks. The large input puts the program's sections after all the foreign ones.
// Keys starting with a capital C are treated as colours and the others as integers, in writing and
// reading alike.
const char *const kOptionKeys[] = {
    "Left0",        "Top0",         "Width0",    "Height0",   "Reverse1",  "Length1",      "Width1",
    "Color1",       "Reverse2",     "Length2",   "Width2",    "Color2",    "Reverse3",     "Length3",
    "Width3",       "Color3",       "Show4",     "Expand4",   "Length4",   "Width4",       "Color4",
    "Show5",        "Show51",       "Show52",    "Show53",    "Width5",    "Color5",       "Random7",
    "Random71",     "TransParent7", "SetColor7", "Color7",    "Brush8",    "AlphaBlend62", "AlphaBlendValue62",
    "AlphaBlend63", "StayOnTop9",   "Square9",   "ShowHint9", "ShowBoth9", "Maximize9",    "LastPage1",
    "LastPage2",
};

// Each section is erased before it is written, so the result does not depend on what it held
// before. On an empty file this produces the ordinary settings file; on a parsed one it stands for
// the update made at close.
void renew(IniFile &ini)
{
    ini.eraseSection("PROGRAM");
    writeText(ini, "PROGRAM", "Name", "wendimore");
    writeText(ini, "PROGRAM", "Path", "/usr/local/bin");
    writeText(ini, "PROGRAM", "Version", "V1.1");
    writeText(ini, "PROGRAM", "IniFile", "/home/me/.config/Parsenholt/wendimore/wendimore.ini");
    writeText(ini, "PROGRAM", "LastClose", "2026/03/04 05:06:07");
    ini.eraseSection("POSITION");
    for (const char *key : {"Left", "Top", "Width", "Height"})
        writeInteger(ini, "POSITION", key, 300);
    ini.eraseSection("OPTION");
    int n = 0;
    // The counter advances only for integer keys: Width1 gets 7, Color1 gets the colour, and
    // Reverse2 gets 8. SetColor7 starts with S and is therefore an integer.
    for (const char *key : kOptionKeys)
        key[0] == 'C' ? writeColour(ini, "OPTION", key, TColor(0x00FFBF4F)) : writeInteger(ini, "OPTION", key, ++n);
}

std::string ordinaryFile()
{
    IniFile ini;
    renew(ini);
    return ini.serialize();
}

// About 10 MB: thousands of foreign sections of forty lines each, then the program's own.
std::string largeFile()
{
    std::string text;
    // The size is checked only between sections, so the text ends with a complete section,
    // slightly past ten million bytes.
    for (int s = 0; text.size() < 10'000'000; ++s) {
        text += "[Foreign section " + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 40; ++k)
            text += "SomeKey" + std::to_string(k) + "=some value with a few words, number " + std::to_string(s * k)
                + "\r\n";
        text += "\r\n";
    }
    return text + ordinaryFile();
}

// The results go to DoNotOptimize so that the compiler cannot drop the lookups as unused.
void readAllKeys(const IniFile &ini, benchmark::State &state)
{
    for (const char *key : kOptionKeys) {
        if (key[0] == 'C') {
            auto colour = readColour(ini, "OPTION", key, 0);
            benchmark::DoNotOptimize(colour);
        } else {
            benchmark::DoNotOptimize(readInteger(ini, "OPTION", key, 0));
        }
    }
}

void BM_OrdinaryFileLoad(benchmark::State &state)
{
    // The input is built before the loop, so generating it is not timed.
    const std::string bytes = ordinaryFile();
    for (auto _ : state) {
        const IniFile ini = IniFile::parse(bytes);
        readAllKeys(ini, state);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(BM_OrdinaryFileLoad);

void BM_OrdinaryFileSave(benchmark::State &state)
{
    const std::string bytes = ordinaryFile();
    for (auto _ : state) {
        // Parsing afresh in each iteration gives every rewrite the same starting contents; its
        // cost is part of the measured time.
        IniFile ini = IniFile::parse(bytes);
        renew(ini);
        benchmark::DoNotOptimize(ini.serialize());
    }
}
BENCHMARK(BM_OrdinaryFileSave);

void BM_LargeFileParse(benchmark::State &state)
{
    const std::string bytes = largeFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(IniFile::parse(bytes));
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LargeFileParse)->Unit(benchmark::kMillisecond);

void BM_LargeFileSaveCycle(benchmark::State &state)
{
    const std::string bytes = largeFile();
    for (auto _ : state) {
        IniFile ini = IniFile::parse(bytes);
        renew(ini);
        benchmark::DoNotOptimize(ini.serialize());
    }
    // Counts the input bytes once per iteration, although each one both parses and serializes
    // them.
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LargeFileSaveCycle)->Unit(benchmark::kMillisecond);

// The whole close-time save on disk: load, renew, write a temporary file, sync, rename.
void BM_LargeFileLoadAndSaveOnDisk(benchmark::State &state)
{
    // The directory and the file in it are removed when this object goes out of scope, also after
    // an error.
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/large.ini";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the first load.
    std::ofstream(path, std::ios::binary) << largeFile();
    for (auto _ : state) {
        auto ini = IniFile::load(path);
        if (!ini) {
            // SkipWithError does not leave the loop by itself, so the break has to follow it.
            state.SkipWithError(ini.error().c_str());
            break;
        }
        renew(*ini);
        // Saving goes back to the same path, so each later iteration loads what the previous one
        // wrote.
        if (auto error = ini->save(path)) {
            state.SkipWithError(error->c_str());
            break;
        }
    }
}
BENCHMARK(BM_LargeFileLoadAndSaveOnDisk)->Unit(benchmark::kMillisecond);

} // namespace
