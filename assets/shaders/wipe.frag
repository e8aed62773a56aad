#version 300 es
// The level-change wipe: the cover colour fills the viewport except for a brush-shaped hole in
// its middle. _brushSize 25 opens the hole past every corner (screen clear); 0 closes it
// (screen covered).
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;  // the brush shape: its alpha is the hole
uniform float u_mainTexPremultiplied;
uniform vec4 _ColorBg;    // cover colour
uniform float _brushSize;  // 0..25
uniform vec4 u_viewport;
out vec4 fragColor;

// Brush texture widths per viewport width at _brushSize 1: at 25 the hole's edge (about 0.45
// of the brush from its centre) lies 1.4 viewport widths out, beyond the corners of a 9:20 view.
const float kBrushPerSize = 1.0 / 8.0;

void main() {
  vec2 p = (gl_FragCoord.xy - u_viewport.xy) / u_viewport.zw - 0.5;
  p.y *= u_viewport.w / u_viewport.z;  // measured in viewport widths, so the brush keeps its shape
  vec2 uv = p / max(_brushSize * kBrushPerSize, 1e-4) + 0.5;
  float hole = 0.0;
  if (all(greaterThanEqual(uv, vec2(0.0))) && all(lessThanEqual(uv, vec2(1.0)))) hole = texture(_MainTex, uv).a;
  vec4 cover = vec4(_ColorBg.rgb * _ColorBg.a, _ColorBg.a) * v_color.a;
  fragColor = cover * (1.0 - hole);
}
