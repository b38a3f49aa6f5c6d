/*
 * Turns a recipe into 16-bit samples in three stages. Each note is synthesized on its own and
 * added into shared buses: a dry one per output channel and mono sends for echo and reverb. The
 * two effects then run over the whole send buses and add their output to a copy of the dry mix.
 * Last come the end fade, the scaling to the requested peak and the rounding, in that order,
 * because the peak must be measured on the faded mix. In a loop, voices wrap round the end of the
 * buses, and the effects make extra passes to match.
 */
#include "tools/synth/Render.hpp"

#include "tools/synth/Random.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// A double, so that dividing a sample index or a frequency by it never becomes integer division.
constexpr double kRate = kSampleRate;
// exp(-kFall60 * t / T) has fallen by 60 dB when t reaches T.
constexpr double kFall60 = 6.907755278982137;
// A non-looping sound ends with this fade, so a tail cut by the length never clicks.
constexpr double kEndFadeSeconds = 0.003;
// Loops run their reverb and echo over this much of the loop first, so the room is already
// ringing when the kept pass starts and the end flows into the start.
constexpr double kLoopWarmUpSeconds = 8.0;

// Falls evenly in dB: at half of `seconds` the factor is about 0.032 (-30 dB), at the full time
// 0.001. Zero seconds means no decay here, so a caller that wants zero to mean "stop at once" must
// test for it first.
double decayFactor(double t, double seconds) {
    return seconds > 0.0 ? std::exp(-kFall60 * t / seconds) : 1.0;
}

// Floor keeps the result at or above zero for negative input too: -0.25 becomes 0.75. Phase
// modulation relies on this, since it can push a phase below zero.
double fraction(double x) { return x - std::floor(x); }

// Corrects the step of a saw or square at the phase wrap (polynomial band-limited step).
double polyBlep(double phase, double dt) {
    // `phase` must lie in 0..1 and `dt` is the phase step per sample. The result climbs from 0 to
    // 1 in the last step before the wrap, then from -1 back to 0 in the first step after it.
    // Subtracted from a saw, it makes both sides of the jump meet at 0.
    if (dt <= 0.0)
        return 0.0;
    if (phase < dt) {
        const double x = phase / dt;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - dt) {
        const double x = (phase - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// A second-order filter that passes its input unchanged until set() is called. set() replaces the
// coefficients but keeps the two state values, so a cutoff can move while sound is running without
// restarting the filter.
class Biquad {
public:
    void set(FilterType type, double hz, double q) {
        // Keeps the cutoff below half the sample rate (at most 19845 Hz), where the formulas still
        // give a stable filter. `q` is not limited here and must be above zero, as it divides.
        hz = std::clamp(hz, 10.0, kRate * 0.45);
        const double w0 = kTwoPi * hz / kRate;
        const double cosW = std::cos(w0);
        const double alpha = std::sin(w0) / (2.0 * q);
        double b0 = 0.0;
        double b1 = 0.0;
        double b2 = 0.0;
        switch (type) {
        case FilterType::Lowpass:
            b0 = (1.0 - cosW) / 2.0;
            b1 = 1.0 - cosW;
            b2 = b0;
            break;
        case FilterType::Highpass:
            b0 = (1.0 + cosW) / 2.0;
            b1 = -(1.0 + cosW);
            b2 = b0;
            break;
        case FilterType::Bandpass:
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        }
        // Dividing by a0 now leaves process() with no division per sample.
        const double a0 = 1.0 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2.0 * cosW / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    double process(double x) {
        const double y = b0_ * x + z1_;
        // Each state value is built from the other's old value, so z1_ must be updated before z2_.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

// A smooth random curve in [0, 1]: random points `rateHz` times a second, joined by cosine.
class Wobble {
public:
    Wobble(Random& random, double rateHz) : random_(random), rateHz_(rateHz) {
        from_ = random_.uniform();
        to_ = random_.uniform();
    }

    // Times must not go backwards: finished segments are dropped, and only the two ends of the
    // current one are kept. The loop draws a point for each segment passed, so a large jump in
    // time still lands in the right segment.
    double at(double t) {
        const double position = t * rateHz_;
        while (position >= static_cast<double>(segment_ + 1)) {
            from_ = to_;
            to_ = random_.uniform();
            ++segment_;
        }
        const double x = position - static_cast<double>(segment_);
        const double blend = 0.5 - 0.5 * std::cos(std::numbers::pi * x);
        return from_ + (to_ - from_) * blend;
    }

private:
    Random& random_;
    double rateHz_;
    double from_ = 0.0;
    double to_ = 0.0;
    long segment_ = 0;
};

// Shared by all voices, which add to it and never overwrite. In mono the second dry vector stays
// empty.
struct Buses {
    std::size_t frames = 0;
    std::array<std::vector<double>, 2> dry; // one per output channel
    std::vector<double> reverbSend;
    std::vector<double> echoSend;
};

// What one layer of one note carries from sample to sample. Phases are in cycles; `pink` and
// `brown` are the memories of the noise filters.
struct LayerState {
    double phase = 0.0;
    double modPhase = 0.0;
    double pink[3] = {0.0, 0.0, 0.0};
    double brown = 0.0;
};

double envelopeLevel(const Envelope& e, double t) {
    if (t < e.attackSeconds)
        return t / e.attackSeconds;
    t -= e.attackSeconds;
    if (t < e.holdSeconds || e.decaySeconds <= 0.0)
        return 1.0;
    t -= e.holdSeconds;
    return e.sustainLevel + (1.0 - e.sustainLevel) * decayFactor(t, e.decaySeconds);
}

// How long a note sounds, release and filter ring included.
double voiceSeconds(const Instrument& in, const Note& note) {
    const Envelope& e = in.envelope;
    double natural = kForever;
    // One and a half decay times reach -90 dB, where the sound can be dropped. An attack of 0.002
    // s and a decay of 0.4 s with no sustain give 0.602 s, or 0.612 s with the margin added below.
    if (e.decaySeconds > 0.0 && e.sustainLevel <= 0.0)
        natural = e.attackSeconds + e.holdSeconds + 1.5 * e.decaySeconds;
    // One layer without a decay of its own keeps the voice sounding, so the layers limit the
    // length only when all of them decay.
    const bool layersDecay = std::all_of(in.layers.begin(), in.layers.end(),
                                         [](const Layer& l) { return l.decaySeconds > 0.0; });
    if (layersDecay) {
        double longest = 0.0;
        for (const Layer& l : in.layers)
            longest = std::max(longest, l.decaySeconds);
        natural = std::min(natural, e.attackSeconds + 1.5 * longest);
    }
    const double released = note.lengthSeconds + 1.5 * e.releaseSeconds;
    return std::min(natural, released) + 0.01;
}

double wave(Wave w, double phase, double dt, LayerState& s, Random& random) {
    switch (w) {
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Triangle:
        // Starts at its peak: 1 at phase 0, -1 at phase 0.5.
        return 4.0 * std::abs(phase - 0.5) - 1.0;
    case Wave::Saw:
        return 2.0 * phase - 1.0 - polyBlep(phase, dt);
    case Wave::Square:
        // A square jumps twice per cycle. The first correction smooths the rise at the wrap, the
        // second, half a cycle shifted, the fall at 0.5.
        return (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, dt) -
               polyBlep(fraction(phase + 0.5), dt);
    case Wave::WhiteNoise:
        return random.bipolar();
    case Wave::PinkNoise: {
        // Three leaky integrators at spread corner frequencies sum to a -3 dB/octave slope.
        const double white = random.bipolar();
        s.pink[0] = 0.99765 * s.pink[0] + white * 0.0990460;
        s.pink[1] = 0.96300 * s.pink[1] + white * 0.2965164;
        s.pink[2] = 0.57000 * s.pink[2] + white * 1.0526913;
        return (s.pink[0] + s.pink[1] + s.pink[2] + white * 0.1848) * 0.25;
    }
    case Wave::BrownNoise:
        // The division makes the running sum leak, so it cannot wander off without limit.
        s.brown = (s.brown + 0.02 * random.bipolar()) / 1.02;
        return s.brown * 3.5;
    }
    return 0.0;
}

// Adds one note to the buses. For each sample it works out the pitch, sums the layers, applies
// envelope and tremolo, runs the filters, and only then splits the result by pan and send levels.
void renderVoice(const Recipe& recipe, const Note& note, std::size_t noteIndex, Buses& buses) {
    const Instrument& in = recipe.instruments[note.instrument];
    const std::size_t total = buses.frames;
    const auto start = static_cast<std::size_t>(std::llround(note.startSeconds * kRate));
    std::size_t frames = static_cast<std::size_t>(std::ceil(voiceSeconds(in, note) * kRate));
    // A loop voice may wrap but gets at most one full pass, so it never overlaps itself. Otherwise
    // the voice is cut at the end of the sound; the inner min keeps the unsigned subtraction from
    // going below zero, so a note starting past the end gets no frames.
    frames = std::min(frames, recipe.loop ? total : total - std::min(total, start));

    // Each note has its own generator, made from the recipe's seed and the note's index, so its
    // noise does not depend on how much the other notes draw. Changing the order of the notes does
    // change it.
    Random random(recipe.seed, 0x100000000ULL + noteIndex);
    std::vector<LayerState> states(in.layers.size());
    for (std::size_t i = 0; i < in.layers.size(); ++i)
        states[i].phase = in.layers[i].startPhase;
    std::vector<Biquad> filters(in.filters.size());
    // Draws from the note's generator even when the tremolo is not random, so moving or skipping
    // this changes the numbers the noise layers receive.
    Wobble wobble(random, std::max(in.tremoloHz, 0.01));

    const double baseHz = note.hz > 0.0 ? note.hz : in.defaultHz;
    const double glideRatio = note.toHz > 0.0 ? note.toHz / baseHz : 1.0;
    double left = 1.0;
    double right = 1.0;
    if (recipe.channels == 2) {
        // Equal-power pan, scaled so that the centre gives 1 on both sides. Hard left gives about
        // 1.414 and 0; the squares of the two gains add up to 2 throughout.
        const double angle = (in.pan + 1.0) * std::numbers::pi / 4.0;
        left = std::cos(angle) * std::numbers::sqrt2;
        right = std::sin(angle) * std::numbers::sqrt2;
    }
    const double scale = in.gain * note.velocity;
    // A note that ends during its attack or decay must fade from the level it had reached, not
    // from full level.
    const double releaseFrom = envelopeLevel(in.envelope, note.lengthSeconds);
    constexpr std::size_t kFilterUpdate = 16; // samples between sweep steps

    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double hz = baseHz;
        // The glide is even in musical pitch: from 220 to 440 Hz the halfway point is about 311
        // Hz. For an endless note the quotient is 0, so the pitch stays at the start.
        if (glideRatio != 1.0)
            hz *= std::pow(glideRatio, std::min(1.0, t / note.lengthSeconds));
        // The offset shrinks exponentially: a bend of -12 starts an octave low, and 0.1% of it is
        // left after bendSeconds.
        if (in.bendSeconds > 0.0 && in.bendSemitones != 0.0)
            hz *= std::pow(2.0, in.bendSemitones * decayFactor(t, in.bendSeconds) / 12.0);
        if (in.vibratoCents > 0.0 && t > in.vibratoDelaySeconds) {
            // Vibrato grows to full depth over 0.2 s after its delay, so the pitch does not jump
            // when it sets in.
            const double ramp = std::min(1.0, (t - in.vibratoDelaySeconds) / 0.2);
            hz *= std::pow(2.0,
                           in.vibratoCents * ramp * std::sin(kTwoPi * in.vibratoHz * t) / 1200.0);
        }

        double sum = 0.0;
        for (std::size_t k = 0; k < in.layers.size(); ++k) {
            const Layer& l = in.layers[k];
            LayerState& s = states[k];
            // A fixed frequency ignores the glide, bend and vibrato worked out above, but detune
            // still applies to it.
            double layerHz = l.fixedHz > 0.0 ? l.fixedHz : hz * l.ratio;
            if (l.detuneCents != 0.0)
                layerHz *= std::pow(2.0, l.detuneCents / 1200.0);
            // Capped at half a cycle per sample, the highest frequency the sample rate can hold.
            // It also keeps the two correction zones of polyBlep from overlapping.
            const double dt = std::min(layerHz / kRate, 0.5);
            double phase = s.phase;
            if (l.fmRatio > 0.0) {
                const double index = l.fmIndex * decayFactor(t, l.fmDecaySeconds);
                // Only the local copy is shifted, the index being turned from radians into cycles.
                // The stored phase advances at the plain rate, so modulation never builds up into
                // a pitch drift.
                phase = fraction(phase + index * std::sin(kTwoPi * s.modPhase) / kTwoPi);
                s.modPhase = fraction(s.modPhase + dt * l.fmRatio);
            }
            sum += l.level * decayFactor(t, l.decaySeconds) * wave(l.wave, phase, dt, s, random);
            s.phase = fraction(s.phase + dt);
        }

        double amplitude = envelopeLevel(in.envelope, t);
        if (t >= note.lengthSeconds) {
            const double released = t - note.lengthSeconds;
            // Zero release needs its own case, since decayFactor would hold the level for ever.
            amplitude = in.envelope.releaseSeconds > 0.0
                            ? releaseFrom * decayFactor(released, in.envelope.releaseSeconds)
                            : 0.0;
        }
        if (in.tremoloDepth > 0.0) {
            const double wave01 =
                in.tremoloRandom ? wobble.at(t) : 0.5 - 0.5 * std::cos(kTwoPi * in.tremoloHz * t);
            // Tremolo only lowers the level: a depth of 0.5 moves it between 1 and 0.5.
            amplitude *= 1.0 - in.tremoloDepth * wave01;
        }
        double sample = sum * amplitude * scale;

        for (std::size_t k = 0; k < filters.size(); ++k) {
            const Filter& f = in.filters[k];
            // The window runs one update past the sweep, so the last update falls after its end
            // and leaves the filter exactly at cutoffHz.
            const bool sweeping = f.fromHz > 0.0 && t <= f.sweepSeconds + kFilterUpdate / kRate;
            if (i == 0 || (sweeping && i % kFilterUpdate == 0)) {
                double cutoff = f.cutoffHz;
                if (f.fromHz > 0.0) {
                    // Goes from 1 to 0 over the sweep. From 4000 to 1000 Hz, halfway gives 1000 *
                    // 4^0.5 = 2000 Hz.
                    const double left01 = std::max(0.0, 1.0 - t / f.sweepSeconds);
                    cutoff *= std::pow(f.fromHz / f.cutoffHz, left01);
                }
                filters[k].set(f.type, cutoff, f.q);
            }
            sample = filters[k].process(sample);
        }

        // Wraps only in a loop; otherwise `frames` was already cut to fit. Sends are taken after
        // the filters but before the pan, so pan does not move the reflections.
        const std::size_t at = (start + i) % total;
        buses.dry[0][at] += sample * left;
        if (recipe.channels == 2)
            buses.dry[1][at] += sample * right;
        if (in.reverbSend > 0.0)
            buses.reverbSend[at] += sample * in.reverbSend;
        if (in.echoSend > 0.0)
            buses.echoSend[at] += sample * in.echoSend;
    }
}

// A room of eight damped feedback combs in parallel and four allpasses in series per side;
// the right side's delays are a little longer, which spreads the room in stereo.
class Room {
public:
    explicit Room(const Reverb& settings) {
        static constexpr std::size_t kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static constexpr std::size_t kAllpasses[] = {556, 441, 341, 225};
        constexpr std::size_t kSpread = 23;
        // For a size in 0..1 this stays within 0.7..0.98. It must stay below 1, or the combs would
        // never die away.
        feedback_ = 0.7 + 0.28 * settings.size;
        damp_ = 0.4 * settings.damp;
        // At width 1 each output hears only its own side; at width 0 both get the same
        // half-and-half mix.
        wet1_ = 0.5 + settings.width / 2.0;
        wet2_ = (1.0 - settings.width) / 2.0;
        for (int side = 0; side < 2; ++side) {
            const std::size_t extra = side == 0 ? 0 : kSpread;
            for (std::size_t n : kCombs)
                sides_[side].combs.push_back(Line(n + extra));
            for (std::size_t n : kAllpasses)
                sides_[side].allpasses.push_back(Line(n + extra));
        }
    }

    // Processes one sample of the mono send; writes the left and right reflections.
    void process(double in, double& outLeft, double& outRight) {
        double out[2];
        for (std::size_t side = 0; side < 2; ++side) {
            Side& s = sides_[side];
            double sum = 0.0;
            for (Line& comb : s.combs) {
                // Reading a slot before overwriting it makes the delay exactly the buffer's
                // length. The lowpassed `store` is what feeds back, so highs fade faster than
                // lows.
                const double y = comb.buffer[comb.index];
                comb.store = y * (1.0 - damp_) + comb.store * damp_;
                comb.buffer[comb.index] = in * kInputGain + comb.store * feedback_;
                comb.index = (comb.index + 1) % comb.buffer.size();
                sum += y;
            }
            for (Line& pass : s.allpasses) {
                const double delayed = pass.buffer[pass.index];
                // The buffer must be written before `sum` changes, as it needs the input of this
                // stage.
                pass.buffer[pass.index] = sum + delayed * 0.5;
                sum = delayed - sum;
                pass.index = (pass.index + 1) % pass.buffer.size();
            }
            out[side] = sum;
        }
        outLeft = out[0] * wet1_ + out[1] * wet2_;
        outRight = out[1] * wet1_ + out[0] * wet2_;
    }

private:
    static constexpr double kInputGain = 0.05;

    struct Line {
        explicit Line(std::size_t n) : buffer(n, 0.0) {}
        std::vector<double> buffer;
        std::size_t index = 0;
        double store = 0.0;
    };
    struct Side {
        std::vector<Line> combs;
        std::vector<Line> allpasses;
    };

    Side sides_[2];
    double feedback_;
    double damp_;
    double wet1_;
    double wet2_;
};

// Repeats that fade by `feedback` each time and darken through a lowpass in the loop.
class EchoLine {
public:
    // At least one sample long, so the index can wrap even for a zero delay.
    explicit EchoLine(const Echo& settings)
        : buffer_(std::max<std::size_t>(
                      1, static_cast<std::size_t>(std::llround(settings.delaySeconds * kRate))),
                  0.0),
          feedback_(settings.feedback), tone_(1.0 - std::exp(-kTwoPi * settings.toneHz / kRate)) {}

    double process(double in) {
        const double delayed = buffer_[index_];
        // Only the feedback is filtered, so the first repeat returns unchanged. At a feedback of
        // 0.35 low tones come back at 1, 0.35, 0.1225 and so on.
        low_ += tone_ * (delayed - low_);
        buffer_[index_] = in + low_ * feedback_;
        index_ = (index_ + 1) % buffer_.size();
        return delayed;
    }

private:
    std::vector<double> buffer_;
    std::size_t index_ = 0;
    double feedback_;
    double tone_;
    double low_ = 0.0;
};

// Runs `effect` over a bus; a loop is first run round for the warm-up, so its start hears the
// tail of its end.
template <typename PerSample>
void runEffect(const Recipe& recipe, std::size_t frames, PerSample&& perSample) {
    std::size_t warmUp = 0;
    if (recipe.loop) {
        const auto wanted = static_cast<std::size_t>(kLoopWarmUpSeconds * kRate);
        // Rounds up to whole passes so that the kept pass begins at index 0. A loop of 100000
        // frames needs 352800 and gets 400000, four passes. `frames` must not be zero.
        warmUp = (wanted + frames - 1) / frames * frames;
    }
    for (std::size_t i = 0; i < warmUp + frames; ++i)
        perSample(i % frames, i >= warmUp);
}

} // namespace

std::optional<std::vector<std::int16_t>> render(const Recipe& recipe, std::string& error) {
    Buses buses;
    buses.frames = recipe.frameCount();
    // Leaving here also protects the divisions and wraps by the frame count further on.
    if (buses.frames == 0) {
        error = "the sound is shorter than one sample";
        return std::nullopt;
    }
    const auto channels = static_cast<std::size_t>(recipe.channels);
    for (std::size_t c = 0; c < channels; ++c)
        buses.dry[c].assign(buses.frames, 0.0);
    buses.reverbSend.assign(buses.frames, 0.0);
    buses.echoSend.assign(buses.frames, 0.0);

    for (std::size_t i = 0; i < recipe.notes.size(); ++i)
        renderVoice(recipe, recipe.notes[i], i, buses);

    std::array<std::vector<double>, 2> mix = buses.dry;
    if (recipe.echo.enabled) {
        EchoLine echo(recipe.echo);
        runEffect(recipe, buses.frames, [&](std::size_t i, bool keep) {
            // The effect must process warm-up samples too, because that fills its delay line; only
            // their output is dropped. Echo output goes to the mix and not to the reverb send.
            const double out = echo.process(buses.echoSend[i]);
            if (!keep)
                return;
            for (std::size_t c = 0; c < channels; ++c)
                mix[c][i] += out;
        });
    }
    if (recipe.reverb.enabled) {
        Room room(recipe.reverb);
        runEffect(recipe, buses.frames, [&](std::size_t i, bool keep) {
            double left = 0.0;
            double right = 0.0;
            room.process(buses.reverbSend[i], left, right);
            if (!keep)
                return;
            if (channels == 2) {
                mix[0][i] += left;
                mix[1][i] += right;
            } else {
                mix[0][i] += (left + right) * 0.5;
            }
        });
    }

    // Counts back from the last sample, which becomes 0; the fade covers 133 frames. A loop is
    // left alone, since a fade would leave a dip at the seam.
    if (!recipe.loop) {
        const auto fade =
            std::min(buses.frames, static_cast<std::size_t>(std::ceil(kEndFadeSeconds * kRate)));
        for (std::size_t k = 0; k < fade; ++k) {
            const double gain = static_cast<double>(k) / static_cast<double>(fade);
            for (std::size_t c = 0; c < channels; ++c)
                mix[c][buses.frames - 1 - k] *= gain;
        }
    }

    // One peak for both channels keeps the stereo balance. The silence test below also prevents a
    // division by almost zero.
    double peak = 0.0;
    for (std::size_t c = 0; c < channels; ++c)
        for (double x : mix[c])
            peak = std::max(peak, std::abs(x));
    if (peak < 1e-9) {
        error = "the sound renders to silence";
        return std::nullopt;
    }

    constexpr double kFullScale = 32767.0;
    // At -1 dB the loudest sample lands near 29204.
    const double gain = std::pow(10.0, recipe.peakDb / 20.0) * kFullScale / peak;
    std::vector<std::int16_t> pcm(buses.frames * channels);
    for (std::size_t i = 0; i < buses.frames; ++i) {
        for (std::size_t c = 0; c < channels; ++c) {
            // The clamp stops one step short of full scale, even when peakDb is 0 or more.
            const double value = std::clamp(std::round(mix[c][i] * gain), -32766.0, 32766.0);
            pcm[i * channels + c] = static_cast<std::int16_t>(value);
        }
    }
    return pcm;
}

} // namespace synth
