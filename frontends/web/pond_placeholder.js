// Run inline, inside the page's <movra-pond> after its light canvas: the calm
// pond the element starts with, painted as the element paints it, shown until
// the element's script runs and its own canvas takes the place of this one.
import {paintCalm} from './calm.js';

paintCalm(document.currentScript.previousSibling, 1);
