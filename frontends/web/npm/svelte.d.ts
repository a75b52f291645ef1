// <movra-pond> in Svelte 5's templates, as svelte-check reads them:
// import 'movra-pond/svelte' instead of 'movra-pond'.
import type {HTMLAttributes} from 'svelte/elements';
import type {MovraPond, MovraPondAttributes, MovraPondEventHandlers} from './movra-pond.js';

export * from './movra-pond.js';
export {default} from './movra-pond.js';

declare module 'svelte/elements' {
  interface SvelteHTMLElements {
    'movra-pond': HTMLAttributes<MovraPond> & MovraPondAttributes & MovraPondEventHandlers;
  }
}
