#version 300 es
// A sprite with a bright band sweeping across it: the lose popup's free revive. The band runs
// diagonally over the screen; _ShineLocation 0 puts it wholly left of the screen and 1 wholly
// right of it, so a tween from 0 to 1 sweeps it across whatever the sprite covers. Only the
// sprite's own pixels light up.
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform float u_mainTexPremultiplied;
uniform vec4 u_viewport;
uniform float _ShineLocation;  // 0..1 across the screen
uniform float _ShineWidth;     // band width, in screen widths
uniform vec4 _ShineColor;      // straight alpha; its alpha is the band's strength
out vec4 fragColor;

void main() {
  vec4 t = texture(_MainTex, v_uv);
  t.rgb *= mix(t.a, 1.0, u_mainTexPremultiplied);
  vec4 base = t * vec4(v_color.rgb * v_color.a, v_color.a);
  // Where this pixel lies along the sweep: x across the screen, leaning with the height.
  vec2 p = (gl_FragCoord.xy - u_viewport.xy) / u_viewport.zw;
  float along = p.x + 0.25 * p.y * u_viewport.w / u_viewport.z;
  float centre = mix(-_ShineWidth, 1.0 + 0.25 * u_viewport.w / u_viewport.z + _ShineWidth, _ShineLocation);
  float band = 1.0 - smoothstep(0.0, max(_ShineWidth, 1e-4), abs(along - centre));
  // Lighten towards the shine colour, in premultiplied terms, only as much as the sprite shows.
  vec3 lit = mix(base.rgb, _ShineColor.rgb * base.a, band * _ShineColor.a);
  fragColor = vec4(lit, base.a);
}
