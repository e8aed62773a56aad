#version 300 es
// A scratch surface: the sprite shows as much as its mask says. The mask covers the sprite's
// own rectangle, which _MaskUv gives in the sprite's texture (u0, v0, u1, v1), so the surface's
// sprite may come from an atlas page.
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform float u_mainTexPremultiplied;
uniform sampler2D _MaskTex;  // alpha: 1 where the sprite shows, 0 where it is scratched away
uniform vec4 _MaskUv;
out vec4 fragColor;

void main() {
  vec4 t = texture(_MainTex, v_uv);
  t.rgb *= mix(t.a, 1.0, u_mainTexPremultiplied);
  vec2 m = (v_uv - _MaskUv.xy) / max(_MaskUv.zw - _MaskUv.xy, vec2(1e-6));
  float shown = texture(_MaskTex, m).a;
  fragColor = t * vec4(v_color.rgb * v_color.a, v_color.a) * shown;
}
