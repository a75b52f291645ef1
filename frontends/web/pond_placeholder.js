// Run inline, inside the page's <movra-pond> after its light canvas: the calm
// pond the element starts with, in the element's own colours (the form's grey
// round 29 by 29 cells of calm water, 4 pixels each), shown until the
// element's script runs and its own canvas takes the place of this one.
{
  const pond = document.currentScript.previousSibling.getContext('2d');
  pond.fillStyle = '#f0f0f0';
  pond.fillRect(0, 0, 120, 119);
  pond.fillStyle = '#0000c8';
  pond.fillRect(0, 0, 116, 116);
}
