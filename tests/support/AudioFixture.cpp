/*
 * Gives an audio test a data folder of its own, fills it with generated sounds, and measures
 * recorded output. The base path points into the folder for as long as the AudioFixtureFolder
 * lives; its destructor puts the old path back and deletes the folder. readSamples and
 * channelEnergy turn a recording into one figure per channel.
 */
#include "support/AudioFixture.h"
#include "ItWriter.h"
#include "WavWriter.h"
#include "core/Files.h"
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

AudioFixtureFolder::AudioFixtureFolder() : previousBase(basePath()) {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "audio";
    // Names of parameterised tests contain slashes, which would otherwise split the folder name
    // into nested paths.
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    folder = (std::filesystem::temp_directory_path() /
              ("orvath_" + name + "_" + std::to_string(getpid())))
                 .string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/sfx");
    std::filesystem::create_directories(folder + "/data");
    setBasePath(folder + "/");
}

AudioFixtureFolder::~AudioFixtureFolder() {
    setBasePath(previousBase);
    std::error_code ec;
    // With the error code, a failed delete does not throw out of the destructor.
    std::filesystem::remove_all(folder, ec);
}

void AudioFixtureFolder::writeTone(const std::string& name, float seconds) const {
    // The length is cut to whole samples: 0.5 seconds gives 22050.
    std::vector<int16_t> samples(size_t(seconds * 44100.0f));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(12000.0 * std::sin(2.0 * M_PI * 440.0 * double(i) / 44100.0));
    // A failed ASSERT leaves only this method; the calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(wav::write16(folder + "/" + name, samples, 44100, 1));
}

void AudioFixtureFolder::writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void AudioFixtureFolder::writeText(const std::string& name, const std::string& text) const {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out << text;
}

void AudioFixtureFolder::writeModule(const std::string& name, int patternCount, int rows) const {
    it::Module m;
    m.title = "fixture";
    m.channelCount = 1;
    m.channelPan[0] = 32;
    it::Sample tone;
    tone.name = "tone";
    // 100 whole cycles of a 441 Hz sine: loops without a seam.
    tone.data.resize(10000);
    for (size_t i = 0; i < tone.data.size(); ++i)
        tone.data[i] = int16_t(16000.0 * std::sin(2.0 * M_PI * 441.0 * double(i) / 44100.0));
    tone.loop = true;
    tone.loopEnd = uint32_t(tone.data.size());
    m.samples.push_back(tone);
    for (int p = 0; p < patternCount; ++p) {
        it::Pattern pattern(rows, 1);
        // Each pattern starts one note higher than the one before (60, 61, 62), so the orders
        // differ in pitch.
        pattern.at(0, 0) = {int16_t(60 + p), 1, 64, 0, 0};
        m.patterns.push_back(pattern);
        m.orders.push_back(uint8_t(p));
    }
    ASSERT_TRUE(it::write(folder + "/" + name, m));
}

// Joins bytes in pairs, low byte first: FF FF becomes -1. An odd last byte is dropped, and a file
// that cannot be opened gives an empty vector.
std::vector<int16_t> readSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
    return samples;
}

double channelEnergy(const std::vector<int16_t>& samples, int channel) {
    double sum = 0.0;
    // Widening to int first lets -32768 count as 32768.
    for (size_t i = size_t(channel); i < samples.size(); i += 2) sum += std::abs(int(samples[i]));
    return sum;
}
