#include "audio.h"

#include <algorithm>
#include <cmath>

namespace murk::synth {

double gain_of_db(double db) { return std::pow(10.0, db / 20.0); }

// Silence reads as -200 dB rather than minus infinity, so that listings stay printable.
double db_of_gain(double gain) { return 20.0 * std::log10(std::max(gain, 1e-10)); }

}  // namespace murk::synth
