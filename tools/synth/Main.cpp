// synth: makes the game's music loops and sound effects as 16-bit mono WAV files.
// Usage: synth <output folder>   (the committed copies live in assets/sounds/)
// Everything is computed from fixed seeds, so a rerun writes the same bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Times in seconds become sample positions through this rate, in Play, MakeSong and Effect, and
// WriteWav puts the same number in the header. One-pole factors such as Voice::Lowpass act per
// sample, so another rate would also shift their cutoff.
constexpr int kRate = 22050;  // Hz
constexpr float kTau = 2 * std::numbers::pi_v<float>;

using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// A 32-bit xorshift generator giving values from -1 to 1. The state must not be zero: shifts and
// xors of zero stay zero, and each sample would then be a constant -1.
struct Noise {
    uint32_t State = 0x9e3779b9u;
    float Next() {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return static_cast<float>(State) / 2147483648.0f - 1.0f;
    }
};

// Twelve semitones double the frequency: Note(12) is 880 Hz and Note(-12) is 220 Hz.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

// Takes the phase in whole cycles, not radians, and keeps only its fraction. Noise ignores the
// phase and draws the next value, so its pitch does not depend on the frequency given to Play.
float Osc(Wave wave, float phase, Noise& noise, float duty = 0.5f) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(kTau * p);
        case Wave::Square: return p < duty ? 0.8f : -0.8f;
        // Starts at its peak: 1 at p = 0, down to -1 at p = 0.5 and back. The attack ramp in
        // Envelope keeps that first jump from clicking.
        case Wave::Triangle: return 4 * std::fabs(p - 0.5f) - 1;
        case Wave::Saw: return 2 * p - 1;
        case Wave::Noise: return noise.Next();
    }
    return 0;
}

// Voices are filled by position throughout, so reordering these fields or inserting one silently
// changes the instruments.
struct Voice {
    Wave Shape = Wave::Sine;
    float Attack = 0.005f, Decay = 0.1f, Sustain = 0.6f, Release = 0.1f;  // s, s, level, s
    float Duty = 0.5f;
    float Vibrato = 0;     // semitones
    float Lowpass = 1;     // 0..1, one-pole factor (1 = open)
    float Detune = 0;      // a second oscillator this many semitones off
};

float Envelope(const Voice& v, float t, float length) {
    float level;
    if (t < v.Attack) level = t / v.Attack;
    else if (t < v.Attack + v.Decay) level = 1 - (1 - v.Sustain) * (t - v.Attack) / v.Decay;
    else level = v.Sustain;
    if (t > length) level *= std::max(0.0f, 1 - (t - length) / v.Release);
    return level;
}

// Adds one note; with `wrap` the tail past the end comes back at the start (seamless loops).
void Play(Buffer& out, const Voice& v, float start, float length, float freq, float gain, bool wrap = false,
          float slideTo = 0, uint32_t seed = 1) {
    // The + 1 gives seed 0, which the first hat of a song uses, a state of 1 instead of the stuck
    // zero state.
    Noise noise{seed * 2654435761u + 1};
    // The release comes on top of `length`, so a note sounds for longer than the caller's length.
    const int count = static_cast<int>((length + v.Release) * kRate);
    const int first = static_cast<int>(start * kRate);
    float phase = 0, phase2 = 0, filtered = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The slide is even in pitch, not in hertz, and arrives only at the end of the release.
        // From 150 to 45 Hz, the halfway point is 150 * sqrt(0.3), about 82 Hz. A `slideTo` of 0
        // means a steady pitch.
        float f = slideTo > 0 ? freq * std::pow(slideTo / freq, std::min(1.0f, t / (length + v.Release))) : freq;
        if (v.Vibrato > 0) f *= std::pow(2.0f, v.Vibrato * std::sin(kTau * 5.5f * t) / 12);
        // Adding up the phase keeps the wave continuous while slide and vibrato change f;
        // computing it as f * t would make it jump.
        phase += f / kRate;
        float s = Osc(v.Shape, phase, noise, v.Duty);
        // The second oscillator needs its own phase to drift against the first. At 0.12 semitones
        // the ratio is about 1.007, a slow beating, and averaging the two keeps the level in
        // range.
        if (v.Detune != 0) {
            phase2 += f * std::pow(2.0f, v.Detune / 12) / kRate;
            s = 0.5f * (s + Osc(v.Shape, phase2, noise, v.Duty));
        }
        // A factor of 1 passes the sample unchanged, and smaller ones follow it more slowly and
        // sound duller. The pad's 0.08 puts the cutoff near 290 Hz.
        filtered += v.Lowpass * (s - filtered);
        long at = first + i;
        // Wrapping needs a non-empty buffer, since the modulo divides by its size. Without it,
        // samples outside the buffer are dropped below.
        if (wrap) at %= static_cast<long>(out.size());
        if (at < 0 || at >= static_cast<long>(out.size())) continue;
        out[static_cast<size_t>(at)] += filtered * Envelope(v, t, length) * gain;
    }
}

// With sustain 0 the drum is silent after 0.121 s, while the slide is spread over 0.17 s, so the
// audible part ends near 64 Hz and not at 45.
void Kick(Buffer& out, float at, float gain, bool wrap) {
    Voice v{Wave::Sine, 0.001f, 0.12f, 0.0f, 0.05f};
    Play(out, v, at, 0.12f, 150, gain, wrap, 45);
}

// Two layers: a noise burst, where the frequency of 1 is only a filler, and a short falling tone
// for the body.
void Snare(Buffer& out, float at, float gain, bool wrap, uint32_t seed) {
    Voice noise{Wave::Noise, 0.001f, 0.12f, 0.0f, 0.05f, 0.5f, 0, 0.55f};
    Play(out, noise, at, 0.1f, 1, gain, wrap, 0, seed);
    Voice body{Wave::Triangle, 0.001f, 0.08f, 0.0f, 0.03f};
    Play(out, body, at, 0.06f, 190, gain * 0.6f, wrap, 120);
}

// The tick is built in its own buffer because the differencing must not touch what is already in
// `out`. That loop runs from the end so that each left neighbour still holds its original value.
void Hat(Buffer& out, float at, float gain, bool wrap, uint32_t seed) {
    Voice v{Wave::Noise, 0.001f, 0.03f, 0.0f, 0.02f};
    // 0.08 s leaves room for the 0.05 s that the note and its release take.
    Buffer tick(static_cast<size_t>(0.08f * kRate), 0);
    Play(tick, v, 0, 0.03f, 1, gain, false, 0, seed);
    // A crude high pass: the difference of neighbours keeps the hiss and drops the thump.
    for (size_t i = tick.size() - 1; i > 0; --i) tick[i] -= tick[i - 1];
    const size_t first = static_cast<size_t>(at * kRate);
    for (size_t i = 0; i < tick.size(); ++i) {
        size_t to = first + i;
        if (wrap) to %= out.size();
        if (to < out.size()) out[to] += tick[i];
    }
}

// Filled by position in MakeMusic. Chords count scale steps, not semitones, and go through Degree;
// the list repeats if it is shorter than Bars.
struct Song {
    float Bpm;
    int Bars;                       // of four beats
    int Root;                       // semitones from A4 of the key's root
    std::vector<int> Chords;        // one root offset per bar
    bool Minor;
    std::vector<int> Melody;        // scale steps per eighth note; -99 rests
    Voice Lead, Pad, Bass;
    bool Drums;
};

// Turns a scale step into semitones, carrying on through the octaves in both directions.
int Degree(int step, bool minor) {
    static constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11}, kMinor{0, 2, 3, 5, 7, 8, 10};
    const auto& scale = minor ? kMinor : kMajor;
    // Integer division truncates towards zero, so negative steps need the - 6 to round down. Step
    // -1 gives octave -1 and index 6, which is 11 - 12 = -1 in major; without it the index would
    // be -1.
    const int octave = step >= 0 ? step / 7 : (step - 6) / 7;
    return scale[static_cast<size_t>(step - octave * 7)] + 12 * octave;
}

// Layers pad, bass, drums and lead into one buffer exactly as long as the bars. All of them play
// with wrap on, so tails that cross the end land under the first beat of the loop.
Buffer MakeSong(const Song& song) {
    const float beat = 60.0f / song.Bpm;
    const float total = beat * 4 * static_cast<float>(song.Bars);
    // At 120 bpm two bars last 0.5 * 4 * 2 = 4 s, or 88200 samples.
    Buffer out(static_cast<size_t>(total * kRate), 0);
    for (int bar = 0; bar < song.Bars; ++bar) {
        const int chord = song.Chords[static_cast<size_t>(bar) % song.Chords.size()];
        const float barStart = beat * 4 * static_cast<float>(bar);
        // Every other scale step from the chord's root makes a triad within the key: chord 4 in
        // major takes steps 4, 6 and 8, which are 7, 11 and 14 semitones.
        for (int tone : {0, 2, 4}) {
            // At 120 bpm a pad note lasts 1.9 s plus 0.4 s of release, so it overlaps the next 2 s
            // bar by 0.3 s and hides the chord change.
            Play(out, song.Pad, barStart, beat * 3.8f, Note(song.Root + Degree(chord + tone, song.Minor) - 12), 0.07f, true);
        }
        for (int b = 0; b < 4; ++b) {
            // The bass alternates between the chord's root and the fifth step of its triad, two
            // octaves below the lead's register.
            const int step = b % 2 == 0 ? chord : chord + 4;
            Play(out, song.Bass, barStart + beat * static_cast<float>(b), beat * 0.8f,
                 Note(song.Root + Degree(step, song.Minor) - 24), 0.22f, true);
            if (!song.Drums) continue;
            const float at = barStart + beat * static_cast<float>(b);
            if (b % 2 == 0) Kick(out, at, 0.5f, true);
            else Snare(out, at, 0.22f, true, static_cast<uint32_t>(bar * 4 + b));
            // The hat falls between the beats. Its seed changes with bar and beat, so the noise is
            // not the same burst each time.
            Hat(out, at + beat / 2, 0.12f, true, static_cast<uint32_t>(bar * 8 + b));
        }
    }
    const float eighth = beat / 2;
    for (size_t i = 0; i < song.Melody.size(); ++i) {
        // Both markers, -99 and -98, lie below -90, so real steps must stay above that. A hold is
        // skipped here because the note before it has already counted it.
        if (song.Melody[i] < -90) continue;  // a rest or a held note
        // Counts the -98 markers after the note. In music_main2 the 4 at index 6 has one, so at
        // 120 bpm it starts at 1.5 s and lasts 2 * 0.25 * 0.9 = 0.45 s before its release.
        size_t run = 1;  // a repeated step holds the note
        while (i + run < song.Melody.size() && song.Melody[i + run] == -98) ++run;
        Play(out, song.Lead, eighth * static_cast<float>(i), eighth * static_cast<float>(run) * 0.9f,
             Note(song.Root + Degree(song.Melody[i], song.Minor)), 0.16f, true);
    }
    return out;
}

// The buffer's length is fixed before `draw` runs, and notes played without wrap are cut off at
// its end. `draw` is called before this returns, so callers may capture locals by reference.
Buffer Effect(float seconds, const std::function<void(Buffer&)>& draw) {
    Buffer out(static_cast<size_t>(seconds * kRate), 0);
    draw(out);
    return out;
}

// Every file is brought to the same peak, so music and effects sit evenly in the mix.
bool WriteWav(const std::filesystem::path& file, const Buffer& samples, float targetPeak) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // A silent buffer keeps a gain of 1 instead of dividing by zero.
    const float gain = peak > 0 ? targetPeak / peak : 1.0f;
    std::vector<int16_t> pcm;
    pcm.reserve(samples.size());
    // Scaling by 32767 keeps both +1 and -1 within int16_t; 32768 would overflow at +1.
    for (float s : samples) pcm.push_back(static_cast<int16_t>(std::lround(std::clamp(s * gain, -1.0f, 1.0f) * 32767)));
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Writes the bytes in the machine's own order, while WAV fields are little-endian, so this
    // relies on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36. A 4 s loop
    // has 176400 data bytes and stores 176436.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second, then bytes per sample frame and bits per sample. The three must agree with
    // each other and with the mono 16-bit format.
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(dataBytes));
    // A failed open leaves the stream in a failed state, in which the writes do nothing, so that
    // case is reported here too.
    return static_cast<bool>(out);
}

using Sounds = std::vector<std::pair<std::string, Buffer>>;

const Voice kBell{Wave::Triangle, 0.005f, 0.3f, 0.25f, 0.25f, 0.5f, 0.0f, 1.0f};

// The names must start with "music_", since main picks the peak level by that prefix.
Sounds MakeMusic() {
    const Voice lead{Wave::Square, 0.01f, 0.12f, 0.5f, 0.08f, 0.25f, 0.15f, 0.35f};
    const Voice bell = kBell;
    const Voice pad{Wave::Saw, 0.3f, 0.5f, 0.6f, 0.4f, 0.5f, 0, 0.08f, 0.12f};
    const Voice bass{Wave::Triangle, 0.005f, 0.1f, 0.7f, 0.05f};
    const Voice pluck{Wave::Square, 0.003f, 0.15f, 0.15f, 0.1f, 0.5f, 0, 0.25f};
    // These must match the tests in MakeSong, which compares with -98 and -90 directly.
    constexpr int R = -99, H = -98;  // rest, hold
    Sounds sounds;
    // clang-format off
    sounds.emplace_back("music_title", MakeSong({84, 2, 3, {0, 5}, false,
        {7, 4, 2, 4, 7, H, 9, 7, 5, 4, 2, H, 4, H, H, R}, bell, pad, bass, false}));
    sounds.emplace_back("music_main1", MakeSong({128, 2, 3, {0, 3}, false,
        {4, 4, 5, 7, H, 5, 4, 2, 0, 2, 4, H, 2, H, R, R}, lead, pad, bass, true}));
    sounds.emplace_back("music_main2", MakeSong({120, 2, -2, {0, 4}, false,
        {0, 2, 4, 7, 9, 7, 4, H, 5, 4, 2, 4, 0, H, R, R}, pluck, pad, bass, true}));
    sounds.emplace_back("music_main3", MakeSong({132, 2, 0, {0, 5}, true,
        {4, H, 2, 4, 6, 4, 2, 1, 0, H, 1, 2, 4, H, R, R}, lead, pad, bass, true}));
    sounds.emplace_back("music_main4", MakeSong({124, 2, 5, {0, 3}, false,
        {7, 9, 11, 9, 7, H, 4, H, 5, 7, 5, 4, 2, H, R, R}, bell, pad, bass, true}));
    // The step of -1 dips below the root: in minor it is 10 - 12 = -2 semitones, and with the root
    // at -4 it plays Note(-6), about 311 Hz.
    sounds.emplace_back("music_dungeon", MakeSong({110, 2, -4, {0, 5}, true,
        {0, H, 3, 2, 0, -1, 0, H, 4, H, 3, 2, 1, H, R, R}, lead, pad, bass, true}));
    // clang-format on

    return sounds;
}

Sounds MakeEffects() {
    const Voice bell = kBell;
    Sounds sounds;
    sounds.emplace_back("button", Effect(0.09f, [](Buffer& b) {
        Play(b, {Wave::Square, 0.001f, 0.04f, 0.0f, 0.02f, 0.3f, 0, 0.5f}, 0, 0.04f, Note(15), 0.5f, false, Note(22));
    }));
    sounds.emplace_back("deny", Effect(0.3f, [](Buffer& b) {
        const Voice buzz{Wave::Square, 0.002f, 0.05f, 0.7f, 0.03f, 0.5f, 0, 0.2f};
        Play(b, buzz, 0, 0.09f, Note(-17), 0.5f);
        // The first buzz, release included, ends at 0.12 s, so a short gap separates it from this
        // lower one.
        Play(b, buzz, 0.13f, 0.12f, Note(-20), 0.5f);
    }));
    sounds.emplace_back("boss", Effect(1.4f, [](Buffer& b) {
        const Voice horn{Wave::Saw, 0.05f, 0.3f, 0.7f, 0.4f, 0.5f, 0.2f, 0.12f, 0.1f};
        Play(b, horn, 0, 0.25f, Note(-14), 0.35f);
        // This and the next horn are seven semitones apart, a fifth, and enter with the second
        // kick while the first horn's release is still fading.
        Play(b, horn, 0.28f, 0.8f, Note(-9), 0.35f);
        Play(b, horn, 0.28f, 0.8f, Note(-2), 0.2f);
        Kick(b, 0, 0.7f, false);
        Kick(b, 0.28f, 0.8f, false);
    }));
    for (int i = 0; i < 3; ++i) {
        sounds.emplace_back("sword" + std::to_string(i), Effect(0.3f, [i](Buffer& b) {
            // Each variant opens the filter further, 0.15, 0.25 and 0.35, so higher numbers hiss
            // more brightly.
            const Voice swish{Wave::Noise, 0.02f, 0.12f, 0.0f, 0.05f, 0.5f, 0, 0.15f + 0.1f * static_cast<float>(i)};
            Play(b, swish, 0, 0.14f, 1, 0.9f, false, 0, 7 + static_cast<uint32_t>(i));
            Play(b, {Wave::Triangle, 0.001f, 0.06f, 0.0f, 0.03f}, 0.02f, 0.05f, Note(12 + 3 * i), 0.25f, false, Note(-5));
        }));
    }
    for (int i = 0; i < 4; ++i) {
        sounds.emplace_back("skill" + std::to_string(i), Effect(0.7f, [i](Buffer& b) {
            const Voice zap{Wave::Saw, 0.005f, 0.3f, 0.3f, 0.2f, 0.5f, 0.3f, 0.3f, 0.15f};
            // Rises by 24 semitones, two octaves, whatever the variant: skill0 goes from 220 to
            // 880 Hz over 0.55 s and passes 440 Hz halfway.
            Play(b, zap, 0, 0.35f, Note(-12 + 5 * i), 0.35f, false, Note(12 + 5 * i));
            const Voice shimmer{Wave::Noise, 0.05f, 0.3f, 0.1f, 0.2f, 0.5f, 0, 0.6f};
            Play(b, shimmer, 0.05f, 0.3f, 1, 0.15f, false, 0, 31 + static_cast<uint32_t>(i));
        }));
    }
    sounds.emplace_back("reward", Effect(0.8f, [&](Buffer& b) {
        // Degree(2 * k) climbs in thirds, 0, 4, 7 and 11 semitones. Starts 0.08 s apart with 0.2 s
        // notes make them ring together.
        for (int k = 0; k < 4; ++k) Play(b, bell, 0.08f * static_cast<float>(k), 0.2f, Note(3 + Degree(2 * k, false)), 0.35f);
    }));
    sounds.emplace_back("upgrade", Effect(0.9f, [&](Buffer& b) {
        for (int k = 0; k < 5; ++k) Play(b, bell, 0.06f * static_cast<float>(k), 0.15f, Note(8 + Degree(k * 2, false)), 0.3f);
        Play(b, {Wave::Noise, 0.1f, 0.3f, 0.1f, 0.3f, 0.5f, 0, 0.7f}, 0.2f, 0.3f, 1, 0.08f, false, 0, 5);
    }));
    sounds.emplace_back("fail", Effect(0.8f, [](Buffer& b) {
        const Voice womp{Wave::Square, 0.01f, 0.2f, 0.6f, 0.15f, 0.4f, 0.4f, 0.25f};
        Play(b, womp, 0, 0.2f, Note(-10), 0.4f, false, Note(-12));
        Play(b, womp, 0.25f, 0.4f, Note(-13), 0.4f, false, Note(-22));
    }));
    sounds.emplace_back("gotcha0", Effect(0.9f, [&](Buffer& b) {
        // The slow attack makes the noise swell up before the two bells enter at 0.35 s.
        Play(b, {Wave::Noise, 0.2f, 0.3f, 0.2f, 0.2f, 0.5f, 0, 0.5f}, 0, 0.4f, 1, 0.12f, false, 0, 9);
        Play(b, bell, 0.35f, 0.3f, Note(15), 0.35f);
        Play(b, bell, 0.35f, 0.3f, Note(22), 0.2f);
    }));
    sounds.emplace_back("gotcha1", Effect(1.6f, [&](Buffer& b) {
        Play(b, {Wave::Noise, 0.4f, 0.4f, 0.3f, 0.3f, 0.5f, 0, 0.5f}, 0, 0.7f, 1, 0.12f, false, 0, 11);
        // The last bell starts at 0.95 s and with length and release ends at 1.55 s, just inside
        // the 1.6 s buffer. Adding notes or spacing them wider needs a longer one.
        for (int k = 0; k < 6; ++k) Play(b, bell, 0.6f + 0.07f * static_cast<float>(k), 0.35f, Note(3 + Degree(k * 2, false)), 0.3f);
        Kick(b, 0.6f, 0.5f, false);
    }));
    sounds.emplace_back("hit", Effect(0.2f, [](Buffer& b) {
        Kick(b, 0, 0.6f, false);
        Play(b, {Wave::Noise, 0.001f, 0.05f, 0.0f, 0.03f, 0.5f, 0, 0.4f}, 0, 0.04f, 1, 0.4f, false, 0, 3);
    }));

    return sounds;
}

}  // namespace

// Renders all sounds in memory first, then writes them. Returns 2 for wrong usage, 1 if a file
// failed and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: synth <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Creates missing parent folders and accepts an existing one; this overload throws if it
    // fails.
    std::filesystem::create_directories(folder);
    Sounds sounds = MakeMusic();
    for (auto& effect : MakeEffects()) sounds.push_back(std::move(effect));

    int failures = 0;
    constexpr float kMusicPeak = 0.7f, kEffectPeak = 0.85f;
    for (const auto& [name, samples] : sounds) {
        const float peak = name.starts_with("music_") ? kMusicPeak : kEffectPeak;
        // A failed file is only counted, so the remaining sounds are still written.
        if (!WriteWav(folder / (name + ".wav"), samples, peak)) ++failures;
    }
    if (failures) std::fprintf(stderr, "synth: %d files could not be written\n", failures);
    return failures ? 1 : 0;
}
