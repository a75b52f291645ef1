// <movra-pond> in Svelte 5's templates, as svelte-check reads them:
// import 'movra-pond/svelte' instead of 'movra-pond'.
import type {HTMLAttributes} from 'svelte/elements';
import type {MovraPond, MovraPondAttributes, MovraPondEventHandlers} from './movra-pond.js';

export * from './movra-pond.js';
export {default} from './movra-pond.js';

// Not play: Svelte sets a property where the element has one, and play is a method.
declare module 'svelte/elements' {
  interface SvelteHTMLElements {
    'movra-pond': HTMLAttributes<MovraPond> & Omit<MovraPondAttributes, 'play'> & MovraPondEventHandlers;
  }
}
