#version 300 es
// A painted mask over a sprite: where the mask is black the sprite shows, where a tool has
// painted it white the sprite is gone (a peel wiped off; the rice variant starts white and
// paints black, so the rice appears where the paddle went). The mask covers the sprite's own
// rectangle, which _MaskUv gives in the sprite's texture (u0, v0, u1, v1).
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform float u_mainTexPremultiplied;
uniform sampler2D _MaskTex;
uniform vec4 _MaskUv;
out vec4 fragColor;

void main() {
  vec4 t = texture(_MainTex, v_uv);
  t.rgb *= mix(t.a, 1.0, u_mainTexPremultiplied);
  vec2 m = (v_uv - _MaskUv.xy) / max(_MaskUv.zw - _MaskUv.xy, vec2(1e-6));
  float shown = 1.0 - texture(_MaskTex, m).r;
  fragColor = t * vec4(v_color.rgb * v_color.a, v_color.a) * shown;
}
