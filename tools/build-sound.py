#!/usr/bin/env python3
"""Builds one sound of the game from its text recipe (see docs/sound.md).

    build-sound.py RECIPE OUTPUT.wav --soundfont FILE.sf2

A `.sox` recipe holds sox synthesis and effect arguments; an `.abc` recipe is a tune in ABC
notation played through FluidSynth. Every output is 16-bit 44.1 kHz WAV, normalised so that its
peak sits at -3 dBFS, and built the same way on every run.
"""
import argparse
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

RATE = 44100
PEAK_DB = -3.0  # every sound leaves this much headroom below full scale
TUNE_LOOP_FADE = 0.1  # seconds of crossfade at a tune's loop point (chorus and reverb differ a little per pass)
EDGE_FADE = 0.004  # seconds faded in and out at the ends of a one-shot, so it starts and stops without a click


def run(args):
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        sys.exit(f"{args[0]} failed ({done.returncode}): {' '.join(args)}\n{done.stdout}{done.stderr}")
    return done.stdout + done.stderr


def duration(path):
    return float(run(["sox", "--i", "-D", path]).strip())


def fail(recipe, line, message):
    sys.exit(f"{recipe}:{line}: {message}")


def build_effect(recipe, out, tmp):
    """A `.sox` recipe: `loop SECONDS`, `layers N` and `peak DB` lines, then sox arguments."""
    loop = 0.0
    layers = 1
    peak = PEAK_DB
    words = []
    with open(recipe, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            head, _, rest = line.partition(" ")
            if head == "loop":
                try:
                    loop = float(rest)
                except ValueError:
                    fail(recipe, number, "loop takes the crossfade length in seconds")
                if loop <= 0:
                    fail(recipe, number, "the loop crossfade must be longer than 0 s")
            elif head == "peak":
                try:
                    peak = float(rest)
                except ValueError:
                    fail(recipe, number, "peak takes a level in dBFS")
                if not -24 <= peak <= PEAK_DB:
                    fail(recipe, number, f"peak must lie between -24 and {PEAK_DB} dBFS")
            elif head == "layers":
                if not rest.strip().isdigit() or not 1 <= int(rest) <= 8:
                    fail(recipe, number, "layers takes a count from 1 to 8")
                layers = int(rest)
            else:
                words += shlex.split(line)
    if not words:
        fail(recipe, 1, "no sox arguments")

    raw = os.path.join(tmp, "raw.wav")
    # -R: the same noise on every run. The layers are synthesised as channels, then mixed to one.
    run(["sox", "-R", "-n", "-r", str(RATE), "-c", str(layers), "-b", "16", raw] + words)
    mono = os.path.join(tmp, "mono.wav")
    run(["sox", "-R", raw, "-c", "1", mono] + (["remix", "-"] if layers > 1 else []))

    if loop == 0:
        run(["sox", "-R", mono, out, "fade", "t", str(EDGE_FADE), "-0", str(EDGE_FADE), "norm", str(peak)])
        return

    total = duration(mono)
    length = total - loop
    if length < 2 * loop:
        fail(recipe, 1, f"the render ({total:.3f} s) must be at least three crossfades long")
    crossfade_loop(mono, out, tmp, loop, length, loop, peak)


def crossfade_loop(src, out, tmp, start, length, fade, peak):
    """Cuts [start, start + length) out of src as a seamless loop.

    The cut fades out over its last `fade` seconds while the `fade` seconds of src just before
    `start` fade in under it. The loop's end therefore runs into the sample that precedes its
    own start, so the join is continuous whatever the material is.
    """
    tail = os.path.join(tmp, "tail.wav")
    head = os.path.join(tmp, "head.wav")
    run(["sox", "-R", src, tail, "trim", f"{start}", f"{length}", "fade", "h", "0", f"{length}", f"{fade}"])
    run(["sox", "-R", src, head, "trim", f"{start - fade}", f"{fade}", "fade", "h", f"{fade}", "pad",
         f"{length - fade}"])
    mixed = os.path.join(tmp, "mixed.wav")
    run(["sox", "-R", "-m", "-v", "1", tail, "-v", "1", head, "-b", "32", "-e", "floating-point", mixed])
    run(["sox", "-R", mixed, "-b", "16", out, "trim", "0", f"{length}", "norm", str(peak)])


def bar_seconds(text):
    """Seconds per bar from the tune's M: and Q: fields (Q: as `1/4=96`)."""
    meter = re.search(r"^M:\s*(\d+)/(\d+)", text, re.M)
    tempo = re.search(r"^Q:\s*(\d+)/(\d+)\s*=\s*(\d+)", text, re.M)
    if not meter or not tempo:
        return None
    bar = int(meter.group(1)) / int(meter.group(2))
    beat = int(tempo.group(1)) / int(tempo.group(2))
    return bar / beat * 60.0 / int(tempo.group(3))


def build_tune(recipe, out, tmp, soundfont):
    """An `.abc` recipe; `% loop: N bars` makes it a loop of N bars, `% peak: DB` sets its peak."""
    with open(recipe, encoding="utf-8") as f:
        text = f.read()
    peak = PEAK_DB
    level = re.search(r"^%\s*peak:\s*(-?[\d.]+)", text, re.M)
    if level:
        peak = float(level.group(1))
        if not -24 <= peak <= PEAK_DB:
            sys.exit(f"{recipe}: peak must lie between -24 and {PEAK_DB} dBFS")
    midi = os.path.join(tmp, "tune.mid")
    log = run(["abc2midi", recipe, "-o", midi])
    if "Error" in log or not os.path.exists(midi):
        sys.exit(f"{recipe}: abc2midi refused the tune\n{log}")
    raw = os.path.join(tmp, "raw.wav")
    # -q quiet, -n no MIDI input, -i no shell, -g 0.5: a soft render that leaves room for norm.
    run(["fluidsynth", "-q", "-n", "-i", "-g", "0.5", "-r", str(RATE), "-F", raw, soundfont, midi])

    loop = re.search(r"^%\s*loop:\s*(\d+)\s*bars", text, re.M)
    if not loop:
        # A one-shot (a jingle): trim the silence after the last ring, then fade the very end.
        trimmed = os.path.join(tmp, "trimmed.wav")
        run(["sox", "-R", raw, trimmed, "reverse", "silence", "1", "0.01", "-60d", "reverse"])
        run(["sox", "-R", trimmed, out, "fade", "t", "0", "-0", "0.08", "norm", str(peak)])
        return
    per_bar = bar_seconds(text)
    if per_bar is None:
        sys.exit(f"{recipe}: a loop needs M: and Q: (as 1/4=96) to know its length")
    length = int(loop.group(1)) * per_bar
    # The tune plays its loop twice; the second pass already carries the first pass's reverb and
    # ringing notes at its start, exactly what it needs when it wraps round to itself.
    if duration(raw) < 2 * length:
        sys.exit(f"{recipe}: the render is shorter than two passes of {length:.2f} s: repeat the whole tune")
    crossfade_loop(raw, out, tmp, length, length, TUNE_LOOP_FADE, peak)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("recipe")
    parser.add_argument("output")
    parser.add_argument("--soundfont", default="/usr/share/sounds/sf2/TimGM6mb.sf2")
    args = parser.parse_args()
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        part = os.path.join(tmp, "out.wav")
        if args.recipe.endswith(".sox"):
            build_effect(args.recipe, part, tmp)
        elif args.recipe.endswith(".abc"):
            build_tune(args.recipe, part, tmp, args.soundfont)
        else:
            sys.exit(f"{args.recipe}: not a .sox or .abc recipe")
        # Written beside the output and renamed, so that a failed build never leaves half a file.
        staged = args.output + ".part"
        shutil.copyfile(part, staged)
        os.replace(staged, args.output)


if __name__ == "__main__":
    main()
