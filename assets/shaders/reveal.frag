#version 300 es
// A sprite that appears piece by piece as _Cutoff goes from 0 (nothing shown) to 1 (all of it):
// the art carries the order in its alpha, the most opaque texels first. A texel shows once
// _Cutoff has passed 1 - alpha and then shows solid, in its own colour. So a ribbon drawn
// fading along its length unrolls from its opaque end when _Cutoff is tweened up.
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform float u_mainTexPremultiplied;
uniform float _Cutoff;  // 0..1
out vec4 fragColor;

void main() {
  vec4 t = texture(_MainTex, v_uv);
  if (t.a <= 0.0 || t.a <= 1.0 - _Cutoff) discard;
  vec3 rgb = mix(t.rgb, t.rgb / t.a, u_mainTexPremultiplied);
  fragColor = vec4(rgb * v_color.rgb * v_color.a, v_color.a);
}
