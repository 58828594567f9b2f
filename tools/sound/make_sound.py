#!/usr/bin/env python3
"""Synthesises the game's sound effects and its background music as 16-bit mono PCM WAV files.

Standard library only; every random source is seeded, so a re-run writes the same bytes.
Usage: python3 tools/sound/make_sound.py [asset root, default: assets/ beside tools/]
"""
import math
import os
import random
import struct
import sys
import wave

SR = 44100        # effects
MUSIC_SR = 22050  # the music loop, to keep it small
PEAK = 0.89       # about -1 dBFS


# ------------------------------------------------------------------ building blocks

def silence(sec, sr=SR):
    return [0.0] * int(sec * sr)


def add(dst, src, at=0, gain=1.0):
    """Mix src into dst starting at sample index at, growing dst when needed."""
    end = at + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[at + i] += v * gain
    return dst


def tone(freq, sec, decay, sr=SR, attack=0.002, partials=((1, 1.0),), sweep=0.0, phase=0.0):
    """Sum of sine partials with an exponential decay (seconds to -60 dB) and an optional
    exponential pitch sweep (octaves over the length)."""
    n = int(sec * sr)
    out = [0.0] * n
    k = math.log(1000) / decay
    ph = [phase] * len(partials)
    for i in range(n):
        t = i / sr
        f = freq * (2 ** (sweep * t / sec)) if sweep else freq
        env = math.exp(-k * t) * (min(1.0, t / attack) if attack > 0 else 1.0)
        v = 0.0
        for j, (mult, amp) in enumerate(partials):
            ph[j] += 2 * math.pi * f * mult / sr
            v += math.sin(ph[j]) * amp
        out[i] = v * env
    return out


def noise(sec, seed, sr=SR):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(int(sec * sr))]


def lowpass(x, cutoff, sr=SR):
    """One-pole low-pass; cutoff may be a function of the sample index for sweeps."""
    out = [0.0] * len(x)
    y = 0.0
    fn = callable(cutoff)
    a = 1 - math.exp(-2 * math.pi * cutoff / sr) if not fn else 0
    for i, v in enumerate(x):
        if fn:
            a = 1 - math.exp(-2 * math.pi * cutoff(i) / sr)
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff, sr=SR):
    lp = lowpass(x, cutoff, sr)
    return [a - b for a, b in zip(x, lp)]


def bandpass(x, lo, hi, sr=SR):
    return lowpass(highpass(x, lo, sr), hi, sr)


def envelope(x, attack, decay, sr=SR, hold=0.0):
    k = math.log(1000) / decay
    out = []
    for i, v in enumerate(x):
        t = i / sr
        e = min(1.0, t / attack) if attack > 0 else 1.0
        if t > attack + hold:
            e *= math.exp(-k * (t - attack - hold))
        out.append(v * e)
    return out


def pluck(freq, sec, seed, sr=SR, damp=0.996, bright=0.5):
    """Karplus-Strong plucked string: a noise burst circulating in a delay line with a soft
    averaging filter, like a zither string."""
    rng = random.Random(seed)
    N = max(2, int(round(sr / freq)))
    buf = [rng.uniform(-1, 1) for _ in range(N)]
    # soften the initial burst: less bright strings start duller
    for _ in range(int((1 - bright) * 4)):
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(N)]
    out = [0.0] * int(sec * sr)
    idx = 0
    prev = buf[-1]
    for i in range(len(out)):
        cur = buf[idx]
        nxt = damp * 0.5 * (cur + prev)
        prev = cur
        buf[idx] = nxt
        out[i] = cur
        idx += 1
        if idx == N:
            idx = 0
    # the pluck attack: a quick fade-in avoids a click
    for i in range(min(len(out), 40)):
        out[i] *= i / 40
    return out


def fade_out(x, sec, sr=SR):
    n = min(len(x), int(sec * sr))
    for i in range(n):
        x[len(x) - n + i] *= 1 - i / n
    return x


def normalise(x, peak=PEAK):
    m = max(abs(v) for v in x) or 1.0
    return [v * peak / m for v in x]


def write_wav(path, x, sr=SR):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    x = normalise(x)
    frames = b''.join(struct.pack('<h', int(round(max(-1.0, min(1.0, v)) * 32767))) for v in x)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(frames)


def note(n):
    """MIDI note number to frequency."""
    return 440.0 * 2 ** ((n - 69) / 12)


# ------------------------------------------------------------------ effects

def se_button():
    click = tone(1900, 0.06, 0.03, partials=((1, 1.0), (2.7, 0.3)))
    body = tone(420, 0.08, 0.05, partials=((1, 1.0), (1.5, 0.4)))
    n = envelope(bandpass(noise(0.05, 1), 1500, 6000), 0.0005, 0.015)
    out = add(add(click, body, 0, 0.6), n, 0, 0.5)
    return fade_out(out, 0.01)


def se_select():
    swish = bandpass(noise(0.12, 2), 800, 5000)
    swish = envelope(swish, 0.03, 0.06)
    p = pluck(note(81), 0.25, 3, damp=0.99)
    out = add(swish, p, int(0.02 * SR), 0.7)
    return fade_out(out, 0.04)


def se_money():
    bell = ((1, 1.0), (2.76, 0.5), (5.4, 0.25), (8.9, 0.1))
    a = tone(1568, 0.45, 0.35, partials=bell)
    b = tone(2093, 0.4, 0.3, partials=bell)
    out = add(a, b, int(0.07 * SR), 0.8)
    out = add(out, envelope(highpass(noise(0.02, 4), 3000), 0.0005, 0.01), 0, 0.4)
    return fade_out(out, 0.05)


def se_sock():
    out = silence(0.05)
    for k, n in enumerate((72, 74, 76, 79, 84)):
        add(out, pluck(note(n), 0.4, 10 + k, damp=0.995), int(k * 0.07 * SR), 0.8)
    add(out, tone(note(96), 0.5, 0.4, attack=0.05, partials=((1, 0.3), (2, 0.1))), int(0.28 * SR))
    return fade_out(out, 0.08)


def se_relax():
    out = silence(0.1)
    for k, n in enumerate((67, 72, 76, 79)):
        add(out, tone(note(n), 0.6, 0.5, attack=0.05, partials=((1, 1.0), (2, 0.25), (3, 0.08))),
            int(k * 0.05 * SR), 0.5)
    return fade_out(out, 0.12)


def se_player_hit():
    thump = tone(170, 0.3, 0.2, attack=0.001, sweep=-1.6)
    crunch = envelope(lowpass(noise(0.2, 5), 1800), 0.001, 0.08)
    out = add(thump, crunch, 0, 0.6)
    return fade_out(out, 0.05)


def se_character_attack():
    n = noise(0.28, 6)
    sweep = lowpass(n, lambda i: 400 + 5000 * (i / len(n)))
    sweep = highpass(sweep, 300)
    env = [math.sin(math.pi * min(1.0, i / len(n))) ** 2 for i in range(len(n))]
    return fade_out([a * b for a, b in zip(sweep, env)], 0.03)


def hit_character_attack():
    swoosh = se_character_attack()
    ring = tone(2600, 0.3, 0.22, partials=((1, 1.0), (1.51, 0.5), (2.8, 0.2)))
    out = add(swoosh[:int(0.12 * SR)], ring, int(0.08 * SR), 0.5)
    return fade_out(out, 0.05)


def hit_monster_hit():
    thump = tone(110, 0.25, 0.15, attack=0.001, sweep=-1.0)
    burst = envelope(bandpass(noise(0.12, 7), 300, 3500), 0.0008, 0.05)
    return fade_out(add(thump, burst, 0, 0.9), 0.04)


def se_buff():
    out = silence(0.05)
    for k, n in enumerate((69, 76, 81)):
        add(out, tone(note(n), 0.35, 0.3, attack=0.01, partials=((1, 1.0), (2, 0.2))), int(k * 0.06 * SR), 0.6)
    add(out, envelope(bandpass(noise(0.3, 8), 4000, 9000), 0.1, 0.15), 0, 0.15)
    return fade_out(out, 0.06)


def se_shield():
    clang = tone(880, 0.4, 0.3, partials=((1, 1.0), (2.32, 0.6), (4.25, 0.3), (6.1, 0.15)))
    hum = tone(220, 0.4, 0.3, attack=0.02, partials=((1, 0.5), (2, 0.2)))
    return fade_out(add(clang, hum, 0, 0.7), 0.06)


def se_victory():
    out = silence(0.1)
    seq = ((72, 0.0), (76, 0.12), (79, 0.24), (84, 0.40), (81, 0.56), (84, 0.72))
    for k, (n, t) in enumerate(seq):
        add(out, pluck(note(n), 0.9, 30 + k, damp=0.997), int(t * SR), 0.8)
        add(out, pluck(note(n - 12), 0.9, 40 + k, damp=0.996, bright=0.2), int(t * SR), 0.35)
    add(out, tone(note(60), 1.2, 1.0, attack=0.02, partials=((1, 0.6), (2, 0.2))), int(0.72 * SR), 0.5)
    return fade_out(out, 0.3)


def se_defeat():
    out = silence(0.1)
    for k, (n, t) in enumerate(((69, 0.0), (67, 0.25), (64, 0.5), (62, 0.8))):
        add(out, pluck(note(n), 1.0, 50 + k, damp=0.995, bright=0.3), int(t * SR), 0.8)
    gong = tone(note(38), 1.5, 1.3, attack=0.01, partials=((1, 1.0), (1.48, 0.5), (2.1, 0.3), (2.9, 0.15)))
    add(out, gong, int(0.8 * SR), 0.6)
    return fade_out(out, 0.3)


EFFECTS = {
    'Art/Music/Sound/SE_Button': se_button,
    'Art/Music/Sound/SE_Select': se_select,
    'Art/Music/Sound/SE_Money': se_money,
    'Art/Music/Sound/SE_Sock': se_sock,
    'Art/Music/Sound/SE_Relax': se_relax,
    'Art/Music/Sound/SE_PlayerHit': se_player_hit,
    'Art/Music/Sound/SE_CharacterAttack': se_character_attack,
    'Art/Music/Sound/Hit/SE_CharacterAttack': hit_character_attack,
    'Art/Music/Sound/Hit/SE_MonsterHit': hit_monster_hit,
    'Art/Music/Sound/SE_Buff': se_buff,
    'Art/Music/Sound/SE_Shield': se_shield,
    'Art/Music/Sound/SE_Victory': se_victory,
    'Art/Music/Sound/SE_Defeat': se_defeat,
}


# ------------------------------------------------------------------ music

def reverb(x, sr, mix=0.25):
    """A small Schroeder reverb: four combs in parallel, two all-passes in series. Wraps around,
    so the tail of the loop's end rings into its start."""
    n = len(x)
    wet = [0.0] * n
    for delay_ms, fb in ((29.7, 0.78), (37.1, 0.76), (41.1, 0.74), (43.7, 0.72)):
        d = int(delay_ms * sr / 1000)
        buf = [0.0] * n
        for rep in range(2):  # a second pass lets the comb's tail wrap round the loop point
            for i in range(n):
                v = x[i] + fb * buf[i - d]
                buf[i] = v
        for i in range(n):
            wet[i] += buf[i] * 0.25
    for delay_ms, g in ((5.0, 0.7), (1.7, 0.7)):
        d = int(delay_ms * sr / 1000)
        out = [0.0] * n
        for i in range(n):
            out[i] = -g * wet[i] + wet[i - d] + g * out[i - d]
        wet = out
    return [a * (1 - mix) + b * mix for a, b in zip(x, wet)]


def bg_music():
    """A calm loop on the gong pentatonic of D (D E F# A B): a zither melody over a slow bass and
    a soft drone, 12 bars of 4 beats at 64 beats per minute (45 s), seamless at the loop point."""
    sr = MUSIC_SR
    bpm = 64
    beat = 60.0 / bpm
    bars = 12
    total = int(bars * 4 * beat * sr)
    loop = [0.0] * total
    scale = [62, 64, 66, 69, 71]  # D E F# A B

    def deg(k):
        return scale[k % 5] + 12 * (k // 5)

    rng = random.Random(2024)
    # Phrase A (bars 1-4), its answer A' (5-8), a contrasting B (9-10) and a return (11-12).
    # Rhythms in beats; melody walks by small steps on the scale, resting on D or A at phrase ends.
    rhythms = [[1, 1, 2], [0.5, 0.5, 1, 2], [1.5, 0.5, 2], [2, 1, 1], [1, 1, 1, 1], [3, 1]]

    def phrase(start_deg, end_deg, n_bars, seed):
        r = random.Random(seed)
        notes = []
        d = start_deg
        for b in range(n_bars):
            rh = r.choice(rhythms) if b < n_bars - 1 else [2, 2]
            for k, dur in enumerate(rh):
                last = b == n_bars - 1 and k == len(rh) - 1
                if last:
                    d = end_deg
                else:
                    d = max(3, min(12, d + r.choice((-2, -1, -1, 1, 1, 2, 0))))
                notes.append((d, dur))
        return notes

    a = phrase(5, 8, 4, 11)
    a2 = [(d, dur) for d, dur in a[:-2]] + [(a[-2][0] + 1, a[-2][1]), (5, 2)]
    b = phrase(8, 10, 2, 12)
    ret = phrase(7, 5, 2, 13)
    melody = a + a2 + b + ret

    t = 0.0
    for k, (d, dur) in enumerate(melody):
        f = note(deg(d))
        length = min(4.0, dur * beat + 1.5)
        s = pluck(f, length, 100 + k, sr=sr, damp=0.9985, bright=0.6)
        # a soft octave-up harmonic, as when a zither player touches the string's midpoint
        if dur >= 2:
            add(s, pluck(f * 2, length * 0.6, 300 + k, sr=sr, damp=0.997, bright=0.3), 0, 0.18)
        _wrap_add(loop, s, int(t * sr), 0.55)
        # a grace note before some long notes
        if dur >= 2 and rng.random() < 0.5 and t > 0:
            g = pluck(note(deg(d + 1)), 0.4, 500 + k, sr=sr, damp=0.995, bright=0.4)
            _wrap_add(loop, g, int((t - 0.12) * sr), 0.25)
        t += dur * beat

    # bass: root and fifth on beats 1 and 3, following a slow progression
    roots = [50, 50, 47, 45, 50, 50, 47, 45, 43, 45, 47, 50]  # D D B A | D D B A | G A B D
    for bar, root in enumerate(roots):
        for beat_i, n in ((0, root), (2, root + 7)):
            s = pluck(note(n - 12 if n > 50 else n), 3.0, 700 + bar * 4 + beat_i, sr=sr, damp=0.9992, bright=0.15)
            _wrap_add(loop, s, int((bar * 4 + beat_i) * beat * sr), 0.35)

    # a very soft drone on D and A that breathes once per two bars
    period = 8 * beat
    loop_sec = total / sr
    d1 = round(note(38) * loop_sec) / loop_sec  # whole cycles per loop, so the seam is silent
    d2 = round(note(45) * loop_sec) / loop_sec
    for i in range(total):
        tt = i / sr
        swell = 0.5 - 0.5 * math.cos(2 * math.pi * tt / period)
        loop[i] += (math.sin(2 * math.pi * d1 * tt) * 0.5 + math.sin(2 * math.pi * d2 * tt) * 0.3) * \
            (0.03 + 0.03 * swell)

    loop = reverb(loop, sr, 0.3)
    return loop


def _wrap_add(loop, src, at, gain):
    n = len(loop)
    for i, v in enumerate(src):
        loop[(at + i) % n] += v * gain


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'assets')
    for path, fn in EFFECTS.items():
        write_wav(os.path.join(root, path + '.wav'), fn(), SR)
        print('wrote', path)
    write_wav(os.path.join(root, 'Music/BackGround/Bg_1.wav'), bg_music(), MUSIC_SR)
    print('wrote Music/BackGround/Bg_1')


if __name__ == '__main__':
    main()
