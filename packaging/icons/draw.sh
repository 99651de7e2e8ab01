#!/usr/bin/env bash
# Draws the game's icon: a lit black bomb in front of a house of the menu's town, on the
# menu's slate panel, with the title's orange in the fuse's spark. Writes boomtown.svg
# and boomtown-N.png for every size the install rules use (rsvg-convert from
# librsvg2-bin, then pngquant). The files are committed; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")"
cat >boomtown.svg <<'SVG'
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="panel" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#323b4c"/>
      <stop offset="1" stop-color="#1d2530"/>
    </linearGradient>
    <radialGradient id="bomb" cx="0.36" cy="0.34" r="0.7">
      <stop offset="0" stop-color="#5a6270"/>
      <stop offset="0.45" stop-color="#22262d"/>
      <stop offset="1" stop-color="#0b0c0f"/>
    </radialGradient>
    <radialGradient id="spark" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#fff6c8"/>
      <stop offset="0.35" stop-color="#ffc24a"/>
      <stop offset="1" stop-color="#f39a2e" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <rect x="8" y="8" width="240" height="240" rx="44" fill="url(#panel)"/>
  <!-- the ground of the town -->
  <path d="M8 188 H248 V204 a44 44 0 0 1 -44 44 H52 a44 44 0 0 1 -44 -44 Z" fill="#3f8f3a"/>
  <!-- a house: a wall, its shaded side and a brown roof -->
  <path d="M132 92 L196 92 L196 194 L132 194 Z" fill="#7f93b5"/>
  <path d="M196 92 L222 80 L222 180 L196 194 Z" fill="#5b6d8c"/>
  <path d="M124 94 L144 62 L230 62 L222 80 L196 94 Z" fill="#7a3f2c"/>
  <path d="M124 94 L196 94 L196 100 L124 100 Z" fill="#5e2f21"/>
  <rect x="146" y="112" width="16" height="20" fill="#c9d4e6"/>
  <rect x="170" y="112" width="16" height="20" fill="#c9d4e6"/>
  <rect x="146" y="148" width="16" height="20" fill="#c9d4e6"/>
  <rect x="170" y="148" width="16" height="20" fill="#c9d4e6"/>
  <!-- the bomb: body, cap, fuse and spark -->
  <circle cx="92" cy="160" r="58" fill="url(#bomb)"/>
  <rect x="104" y="92" width="26" height="20" rx="4" fill="#3a3f48"
        transform="rotate(35 117 102)"/>
  <path d="M124 96 C 134 78, 130 62, 146 52" fill="none" stroke="#c8a46a" stroke-width="6"
        stroke-linecap="round"/>
  <circle cx="148" cy="48" r="30" fill="url(#spark)"/>
  <path d="M148 26 L153 42 L170 40 L156 50 L164 66 L148 56 L134 66 L140 50 L126 40 L143 42 Z"
        fill="#f39a2e"/>
  <circle cx="148" cy="48" r="6" fill="#fff6c8"/>
  <ellipse cx="72" cy="134" rx="14" ry="9" fill="#ffffff" fill-opacity="0.28"
           transform="rotate(-35 72 134)"/>
</svg>
SVG
for size in 16 24 32 48 64 128 256 512; do
  rsvg-convert -w "$size" -h "$size" boomtown.svg -o "boomtown-$size.png"
  pngquant --force --skip-if-larger --strip --quality 70-95 --output "boomtown-$size.png" \
    "boomtown-$size.png" || true
done
