/*
 * Encodes interleaved 16-bit PCM into an in-memory Ogg Vorbis file with libvorbis and libogg. The
 * encoder objects are set up in the order info, comment, dsp, block, stream, and cleared in
 * reverse. The three header packets are flushed onto pages of their own before any audio. Samples
 * are then fed in chunks of 4096 frames, and each finished page is appended to the output. Bad
 * arguments or a quality the VBR setup rejects answer an empty vector.
 */
#include "platform/audio/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace platform {

std::vector<uint8_t> encodeOggVorbis(std::span<const int16_t> samples, int channels, int rate,
                                     float quality) {
  std::vector<uint8_t> out;
  // Only mono or stereo with a positive rate is accepted.
  if (channels < 1 || channels > 2 || rate <= 0) return out;

  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);  // a fixed serial number keeps the output reproducible

  const auto append = [&](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  // Vorbis in Ogg requires the identification, comment and codebook headers first, so they go in
  // before any audio packet.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  // Integer division drops an incomplete trailing frame: 5 stereo samples make 2 frames.
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  constexpr size_t kChunk = 4096;
  size_t done = 0;
  bool ended = false;
  while (!ended) {
    const size_t n = std::min(kChunk, frames - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < channels; ++c) {
          // De-interleaves into per-channel buffers; dividing by 32768 maps -32768..32767 onto
          // -1.0 to just under 1.0.
          buffer[c][i] = samples[(done + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] / 32768.0f;
        }
      }
      done += n;
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));  // 0 marks the end
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          append(page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    // The round that feeds 0 frames is the last; ended may already be set by the end-of-stream
    // page.
    if (n == 0) ended = true;
  }
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  // The flush just above has already pushed out any partial page, so the output is complete before
  // cleanup.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace platform
