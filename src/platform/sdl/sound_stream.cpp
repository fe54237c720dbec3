#include "platform/sdl/sound_stream.h"

#include <utility>

#include "platform/sdl/asset_log.h"

namespace murk {

SoundStream::SoundStream(std::string path, std::unique_ptr<VorbisFile> file, ALuint source)
    : path_(std::move(path)),
      file_(std::move(file)),
      source_(source),
      samples_(static_cast<std::size_t>(BUFFER_FRAMES) * 2 * file_->channels()) {
  alGenBuffers(static_cast<ALsizei>(BUFFERS), buffers_.data());
  // The stream loops by reading on from the start; a looping source would play its queue again.
  alSourcei(source_, AL_LOOPING, AL_FALSE);
}

SoundStream::~SoundStream() {
  stop();
  alDeleteBuffers(static_cast<ALsizei>(BUFFERS), buffers_.data());
}

void SoundStream::play_from(long long frame, bool looping) {
  stop();
  looping_ = looping;
  at_end_ = !file_->seek(frame);
  next_frame_ = frame;
  for (const ALuint buffer : buffers_) {
    if (!queue(buffer)) break;
  }
  playing_ = queued_ > 0;
  if (playing_) alSourcePlay(source_);
}

void SoundStream::stop() {
  playing_ = false;
  alSourceStop(source_);
  unqueue_all();
}

void SoundStream::unqueue_all() {
  // A stopped source lets go of its whole queue at once.
  alSourcei(source_, AL_BUFFER, 0);
  oldest_ = 0;
  queued_ = 0;
}

void SoundStream::refill() {
  if (!playing_) return;
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    oldest_ = (oldest_ + 1) % BUFFERS;
    --queued_;
    queue(buffer);
  }
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING || state == AL_PAUSED) return;
  // It ran dry: at the end, or because the frames came too late to keep it fed.
  playing_ = queued_ > 0;
  if (playing_) alSourcePlay(source_);
}

long long SoundStream::frame_now() const {
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (queued_ == 0 || (state != AL_PLAYING && state != AL_PAUSED)) return next_frame_;
  // The offset counts from the start of the oldest buffer still queued.
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  long long into = offset;
  std::size_t piece = oldest_;
  for (std::size_t left = queued_; left > 1 && into >= pieces_[piece].frames; --left) {
    into -= pieces_[piece].frames;
    piece = (piece + 1) % BUFFERS;
  }
  const long long frame = pieces_[piece].first + into;
  return looping_ ? frame % frames() : frame;
}

bool SoundStream::queue(ALuint buffer) {
  const std::size_t frame_bytes = 2 * static_cast<std::size_t>(file_->channels());
  std::size_t filled = 0;
  bool wrapped = false;
  while (!at_end_ && filled < samples_.size()) {
    std::string error;
    const long got = file_->read(samples_.data() + filled,
                                 static_cast<int>(samples_.size() - filled), error);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
      wrapped = false;
      continue;
    }
    // A fault ends the sound where it is; the end of a loop leads back to its start, once.
    if (!error.empty() && !std::exchange(reported_, true)) report_load_failure(path_, error);
    at_end_ = !error.empty() || !looping_ || wrapped || !file_->seek(0);
    wrapped = true;
  }
  if (filled == 0) return false;
  const long long frames_read = static_cast<long long>(filled / frame_bytes);
  alBufferData(buffer, file_->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               samples_.data(), static_cast<ALsizei>(filled), static_cast<ALsizei>(file_->rate()));
  alSourceQueueBuffers(source_, 1, &buffer);
  pieces_[(oldest_ + queued_) % BUFFERS] = {next_frame_, frames_read};
  ++queued_;
  next_frame_ = looping_ ? (next_frame_ + frames_read) % frames() : next_frame_ + frames_read;
  return true;
}

}  // namespace murk
