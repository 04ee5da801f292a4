#!/usr/bin/env python3
"""Measures the station against the tools a user would pick instead, on the very same frames.

Saves the simulated camera's frames once (capture_bench --save-clip), then in each of --rounds
turns runs, one after the other:
- the station replaying them (capture_bench --file, showing, recording and tracking);
- ffmpeg decoding them, scaling to 1280x720, 20 fps, mpeg4 at quantiser 3 into an MP4;
- GStreamer doing the same (jpegdec ! videoscale ! videorate ! avenc_mpeg4 ! mp4mux).
With an X display (DISPLAY set) each peer also shows the picture in a window (ffmpeg's SDL
output, GStreamer's ximagesink), as the station does. Prints the CPU per camera frame of each
(medians of the turns) and the station's ratio to the best peer. Run it as the stations run:
    taskset -c 0,1 python3 bench/peers.py --build build
"""
import argparse
import os
import re
import resource
import statistics
import subprocess
import sys
import tempfile


def child_cpu_seconds():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def timed(command):
    before = child_cpu_seconds()
    result = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"peers: {command[0]} failed ({result.returncode}): {result.stderr.strip()[-400:]}")
    return child_cpu_seconds() - before, result.stdout


def frames_in(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                          "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", path],
                         capture_output=True, text=True).stdout.strip()
    return int(out) if out.isdigit() else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="the build folder (holds bench/capture_bench)")
    parser.add_argument("--seconds", type=float, default=20, help="length of the clip")
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    bench = os.path.join(args.build, "bench", "capture_bench")
    window = bool(os.environ.get("DISPLAY"))
    work = tempfile.mkdtemp(prefix="korvex-peers-")
    clip = os.path.join(work, "clip.mjpeg")
    subprocess.run([bench, "--seconds", str(args.seconds), "--save-clip", clip], check=True,
                   stdout=subprocess.DEVNULL)
    # GStreamer's parser for bare motion JPEG is in a package the station does not need; the
    # same frames copied into Matroska need only the demuxer.
    mkv = os.path.join(work, "clip.mkv")
    subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "mjpeg", "-framerate", "30",
                    "-i", clip, "-c", "copy", mkv], check=True)
    frames = frames_in(clip)
    out = os.path.join(work, "out.mp4")

    ffmpeg = ["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "mjpeg", "-framerate", "30", "-i", clip,
              "-map", "0:v", "-vf", "scale=1280:720,fps=20", "-c:v", "mpeg4", "-q:v", "3", "-f", "mp4", out]
    if window:
        ffmpeg += ["-map", "0:v", "-vf", "format=yuv420p", "-f", "sdl2", "peer"]
    gst = ["gst-launch-1.0", "-q", "filesrc", f"location={mkv}", "!", "matroskademux", "!", "jpegdec", "!"]
    if window:
        gst += ["tee", "name=t", "!", "queue", "!", "videoconvert", "!", "ximagesink", "sync=false", "t.", "!", "queue", "!"]
    gst += ["videoscale", "!", "video/x-raw,width=1280,height=720", "!", "videorate", "!",
            "video/x-raw,framerate=20/1", "!", "avenc_mpeg4", "pass=quant", "quantizer=3", "!", "mp4mux", "!",
            "filesink", f"location={out}"]
    station = [bench, "--file", clip, "--fps", "30", "--warmup", "2", "--seconds", str(max(5.0, args.seconds - 4)),
               "--record", out]

    costs = {"station": [], "ffmpeg": [], "gstreamer": []}
    written = {}
    for _ in range(args.rounds):
        _, text = timed(station)
        match = re.search(r"^process_ms_per_frame_less_camera: ([0-9.]+)", text, re.M)
        if not match:
            sys.exit("peers: capture_bench printed no cost")
        costs["station"].append(float(match.group(1)))
        for name, command in (("ffmpeg", ffmpeg), ("gstreamer", gst)):
            cpu, _ = timed(command)
            costs[name].append(cpu * 1000 / frames)
            written[name] = frames_in(out)
    medians = {name: statistics.median(values) for name, values in costs.items()}
    best = min(("ffmpeg", "gstreamer"), key=lambda name: medians[name])
    print(f"cpus: {len(os.sched_getaffinity(0))}")
    print(f"frames: {frames}{' (peers with a window)' if window else ''}")
    for name, values in costs.items():
        extra = f", {written[name]} frames written" if name in written else ""
        print(f"{name}_ms_per_frame: {medians[name]:.2f} (turns {', '.join(f'{v:.2f}' for v in values)}{extra})")
    print(f"ratio_to_best_peer: {medians['station'] / medians[best]:.3f} ({best})")


if __name__ == "__main__":
    main()
