#version 300 es
// A sprite drawn at a variable strength: a glow or a halo that pulses by tweening _Opacity
// between 0 (gone) and 1 (as drawn).
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform float u_mainTexPremultiplied;
uniform float _Opacity;  // 0..1
out vec4 fragColor;

void main() {
  vec4 t = texture(_MainTex, v_uv);
  t.rgb *= mix(t.a, 1.0, u_mainTexPremultiplied);
  fragColor = t * vec4(v_color.rgb * v_color.a, v_color.a) * clamp(_Opacity, 0.0, 1.0);
}
