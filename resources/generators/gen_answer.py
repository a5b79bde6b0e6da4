"""answer.wav: a short synthesized kiss ("mwah" smack), 16-bit mono PCM.

Pure Python with a seeded generator, so reruns give identical bytes.
The RIFF layout (including a 46-byte LIST/INFO chunk) is written by hand
because the player expects these exact offsets and sizes.
"""
import math
import os
import random
import struct
import sys

RATE = 44100
SAMPLES = 3610  # ~82 ms
PEAK = 30000
SEED = 0x5EED_C0DE


def resonator(signal, freq, q):
    """Two-pole band-pass: gives noise a lip-smack 'colour'."""
    w = 2 * math.pi * freq / RATE
    r = math.exp(-w / (2 * q))
    a1, a2 = 2 * r * math.cos(w), -r * r
    gain = 1 - r
    y1 = y2 = 0.0
    out = []
    for x in signal:
        y = gain * x + a1 * y1 + a2 * y2
        out.append(y)
        y2, y1 = y1, y
    return out


def synth():
    rng = random.Random(SEED)
    noise = [rng.uniform(-1.0, 1.0) for _ in range(SAMPLES)]
    smack_noise = resonator(noise, 2600.0, 2.5)
    body_noise = resonator(noise[::-1], 900.0, 4.0)
    pop_at = int(0.009 * RATE)

    out = []
    phase = 0.0
    for n in range(SAMPLES):
        t = n / RATE
        s = 0.0
        # "m": lips pressed, a soft low hum swelling up to the release.
        if t < 0.011:
            env = (t / 0.009) ** 2 if t < 0.009 else math.exp(-(t - 0.009) / 0.0015)
            s += 0.10 * env * math.sin(2 * math.pi * 180 * t)
        if n >= pop_at:
            dt = (n - pop_at) / RATE
            # The release click: one sharp asymmetric pulse.
            s += 0.9 * math.exp(-dt / 0.0007) * math.sin(2 * math.pi * 1400 * dt)
            # Smack: bright band-passed noise with a very fast decay.
            s += 9.0 * math.exp(-dt / 0.0045) * smack_noise[n]
            # "wah": a falling voiced tone, quick attack, fades by ~50 ms.
            f = 380 + 720 * math.exp(-dt / 0.012)
            phase += 2 * math.pi * f / RATE
            env = (1 - math.exp(-dt / 0.0015)) * math.exp(-dt / 0.015)
            tone = math.sin(phase) + 0.35 * math.sin(2 * phase + 0.6) + 0.12 * math.sin(3 * phase + 1.1)
            s += 0.55 * env * tone
            s += 3.0 * math.exp(-dt / 0.010) * body_noise[n]
        out.append(s)

    # Fade the tail to true silence so the clip ends without a click.
    fade_from, fade_to = int(0.060 * RATE), int(0.078 * RATE)
    for n in range(fade_from, SAMPLES):
        g = 0.0 if n >= fade_to else 0.5 * (1 + math.cos(math.pi * (n - fade_from) / (fade_to - fade_from)))
        out[n] *= g

    scale = PEAK / max(abs(v) for v in out)
    return [max(-32768, min(32767, int(round(v * scale)))) for v in out]


def info_chunk():
    def sub(cid, text):
        data = text.encode("ascii") + b"\x00"
        pad = b"\x00" if len(data) % 2 else b""
        return cid + struct.pack("<I", len(data)) + data + pad

    body = b"INFO" + sub(b"ISFT", "gen_answer.py") + sub(b"ICMT", "Python math")
    assert len(body) == 46, len(body)
    return b"LIST" + struct.pack("<I", len(body)) + body


def build():
    samples = synth()
    assert len(samples) == SAMPLES
    pcm = struct.pack("<%dh" % SAMPLES, *samples)
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + fmt + info_chunk() + b"data" + struct.pack("<I", len(pcm)) + pcm
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main(out_dir):
    wav = build()
    with open(os.path.join(out_dir, "answer.wav"), "wb") as f:
        f.write(wav)
    print("answer.wav: %d bytes" % len(wav))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else
         os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
